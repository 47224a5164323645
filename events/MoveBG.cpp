/*
 * Gives the drift values to the first background decoration named Target_Name, then to the
 * decorations whose names it binds. Only direct bindings are followed; those of a bound decoration
 * are not.
 */
#include "events/MoveBG.h"

#include "events/EventTargets.h"
#include "render/MeshObject.h"
#include "world/EntityList.h"

MoveBG::MoveBG() {
    AddField("Target_Name", &Target_Name, "");
    AddField("Velocity", &Velocity, "");
    AddField("Vertical", &Vertical, "");
    AddField("Parellax", &Parellax, "");
}

void MoveBG::Apply(MeshObject& decoration) const {
    decoration.moveSpeed = Velocity;
    decoration.vertical = Vertical;
    decoration.parallaxEffect = Parellax;
}

void MoveBG::Start() {
    SetDone();
    const EntityList* list = GetOwner() != nullptr ? GetOwner()->GetEntityList() : nullptr;
    MeshObject* target = nullptr;
    if (list != nullptr) {
        for (const auto& decoration : list->GetBackground()) {
            if (decoration->GetName() == Target_Name) {
                target = decoration.get();
                break;
            }
        }
    }
    // A missing list also leaves target null, so past this point list can be used without a test.
    if (target == nullptr) {
        LogMissing(*this, "Background \"" + Target_Name + "\"");
        return;
    }
    Apply(*target);
    for (const std::string& bound : target->boundMeshes) {
        for (const auto& decoration : list->GetBackground()) {
            // There is no break here: unlike the target, every decoration sharing a bound name
            // gets the drift.
            if (decoration->GetName() == bound) {
                Apply(*decoration);
            }
        }
    }
}
