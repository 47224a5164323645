/*
 * Finds the component a stored call runs on; a null target and a target without that component
 * both log and give null.
 */
#include "world/GeneralCallableFunction.h"

#include "core/Model.h"
#include "world/Entity.h"

Component* GeneralCallableFunction::FindReceiver(Entity* target) const {
    Component* receiver = target != nullptr ? target->GetComponent(type_) : nullptr;
    if (receiver == nullptr) {
        Model::Instance()->GetLogger().Log(true, 1, "Could not find function!");
    }
    return receiver;
}
