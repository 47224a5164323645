#include "world/SaveGuard.h"

#include "core/Model.h"
#include "events/Event.h"
#include "world/Component.h"
#include "world/EventListField.h"

namespace {

void Refuse(const std::string& file, std::string_view name, const char* kind) {
    Model::Instance()->GetLogger().Log(true, 1, "Not saving ", file, ": the ", std::string(name), kind,
                                       " is not built yet and would lose its fields.");
}

const Event* FirstPlaceholderEvent(const Component& component) {
    for (const auto& field : component.GetFields().eventLists) {
        for (const auto& event : *static_cast<const EventListField&>(*field).member) {
            if (event != nullptr && event->IsPlaceholder()) {
                return event.get();
            }
        }
    }
    return nullptr;
}

} // namespace

bool MaySaveOver(const std::string& file, const std::vector<const Component*>& components) {
    for (const Component* component : components) {
        if (component->IsPlaceholder()) {
            Refuse(file, ComponentName(component->GetType()), " component");
            return false;
        }
        if (const Event* event = FirstPlaceholderEvent(*component)) {
            Refuse(file, EventName(event->GetType()), " event");
            return false;
        }
    }
    return true;
}
