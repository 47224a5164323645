#include "events/EventTargets.h"

#include "core/Model.h"
#include "events/Event.h"
#include "render/Graphics.h"
#include "world/EntityList.h"

void LogMissing(const Event& event, const std::string& what) {
    Model::Instance()->GetLogger().Log(true, 1, std::string(EventName(event.GetType())), ": ", what, " not found!");
}

// Scene-wide lookups come with the entity list's scene search.
Entity* LookUp(const Event& /*event*/, const std::string& /*id*/) { return nullptr; }

Entity* FindTarget(const Event& event, const std::string& id) {
    Entity* target = LookUp(event, id);
    if (target == nullptr) {
        LogMissing(event, "Object \"" + id + "\"");
    }
    return target;
}

Entity* OwnerOrTarget(const Event& event, const std::string& id) {
    return id.empty() ? event.GetOwner() : FindTarget(event, id);
}

Camera* OwnerCamera(const Event& event) {
    Entity* owner = event.GetOwner();
    Camera* camera = owner != nullptr && owner->GetEntityList() != nullptr ? owner->GetEntityList()->GetCamera() : nullptr;
    if (camera == nullptr) {
        LogMissing(event, "Camera");
    }
    return camera;
}

View* CurrentView(const Event& event) {
    View* view = Graphics::Current() != nullptr ? Graphics::Current()->GetCurrentView() : nullptr;
    if (view == nullptr) {
        LogMissing(event, "Graphics view");
    }
    return view;
}
