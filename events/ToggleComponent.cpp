/*
 * Looks up one component by type on the owner, or on the entity that ID names, and sets its
 * disabled flag to the opposite of Active. A missing entity or component is logged.
 */
#include "events/ToggleComponent.h"

#include "core/Model.h"
#include "events/EventTargets.h"
#include "world/Component.h"

ToggleComponent::ToggleComponent() {
    AddComponentTypeField("Type", &Type, "");
    AddField("ID", &ID, "");
    AddField("Active", &Active, "");
}

void ToggleComponent::Start() {
    SetDone();
    Logger& log = Model::Instance()->GetLogger();
    Entity* target = ID.empty() ? GetOwner() : LookUp(*this, ID);
    if (target == nullptr) {
        log.Log(true, 1, "Could not find Entity: ", ID);
        return;
    }
    // The default Type of 2 therefore selects component type 3.
    const ComponentType type = Type + 1;
    if (Component* component = target->GetComponent(type)) {
        component->SetDisabled(!Active);
    } else {
        log.Log(true, 1, ID, " does not have component type ", std::string(ComponentName(type)), "!");
    }
}
