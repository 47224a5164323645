/*
 * Resolves what an event acts on and answers null on failure, so callers must test the result.
 * FindTarget adds a log line to LookUp, which stays silent itself so that a caller can fall back
 * on something else. PlayerOf checks the player entity first and its component second, and logs
 * only the check that failed.
 */
#include "events/EventTargets.h"

#include "core/Model.h"
#include "events/Event.h"
#include "gameplay/PlayerC.h"
#include "render/Graphics.h"
#include "world/EntityList.h"
#include "world/SceneLoader.h"

void LogMissing(const Event& event, const std::string& what) {
    Model::Instance()->GetLogger().Log(true, 1, std::string(EventName(event.GetType())), ": ", what, " not found!");
}

// Over every space of the running scene; a list outside a scene (tests, previews) searches itself.
Entity* LookUp(const Event& event, const std::string& id) {
    const Entity* owner = event.GetOwner();
    const EntityList* list = owner != nullptr ? owner->GetEntityList() : nullptr;
    // The owner's list is required even when the running scene does the search, so an event
    // outside any list finds nothing.
    if (list == nullptr) {
        return nullptr;
    }
    SceneLoader* scene = SceneLoader::Current();
    return scene != nullptr ? scene->FindEntity(id, false) : list->FindEntity(id);
}

Entity* FindTarget(const Event& event, const std::string& id) {
    Entity* target = LookUp(event, id);
    if (target == nullptr) {
        LogMissing(event, "Object \"" + id + "\"");
    }
    return target;
}

Entity* OwnerOrTarget(const Event& event, const std::string& id) {
    // An empty ID on an event without an owner gives null with no log line.
    return id.empty() ? event.GetOwner() : FindTarget(event, id);
}

PlayerC* PlayerOf(const Event& event) {
    const Entity* owner = event.GetOwner();
    Entity* player = owner != nullptr && owner->GetEntityList() != nullptr ? owner->GetEntityList()->GetPlayer() : nullptr;
    if (player == nullptr) {
        LogMissing(event, "Player");
        return nullptr;
    }
    return RequireComponent<PlayerC>(event, player);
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
    // The event only supplies the name for the log; the view is the renderer's current one,
    // whoever the owner is.
    View* view = Graphics::Current() != nullptr ? Graphics::Current()->GetCurrentView() : nullptr;
    if (view == nullptr) {
        LogMissing(event, "Graphics view");
    }
    return view;
}
