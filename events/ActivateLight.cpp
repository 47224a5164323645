/*
 * Walks the light components of the owner's entity list once and turns off those close enough
 * along x.
 */
#include "events/ActivateLight.h"

#include "events/EventTargets.h"
#include "render/LightC.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

ActivateLight::ActivateLight() { AddField("Range", &Range, ""); }

void ActivateLight::Start() {
    SetDone();
    const EntityList* list = GetOwner() != nullptr ? GetOwner()->GetEntityList() : nullptr;
    if (list == nullptr) {
        LogMissing(*this, "Entity list");
        return;
    }
    const float x0 = GetOwner()->GetTransform().position.x;
    for (Component* component : list->GetComponents(ComponentTypes::Light)) {
        const Entity* lamp = component->GetOwner();
        // A light without an owner is placed outside the band: with x0 10 and Range 0.5 the band
        // is 9.75 to 10.25, exclusive, and it gets 10.5.
        const float x = lamp != nullptr ? lamp->GetTransform().position.x : x0 + Range;
        if (x0 - Range / 2.0f < x && x < x0 + Range / 2.0f) {
            static_cast<LightC*>(component)->Turn_Off();
        }
    }
}
