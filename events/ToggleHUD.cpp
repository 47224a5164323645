/*
 * Finds the entity "HUD" and passes Switch_On to its HUDC as the visibility.
 */
#include "events/ToggleHUD.h"

#include "events/EventTargets.h"
#include "gameplay/HUDC.h"
#include "render/MeshC.h"

ToggleHUD::ToggleHUD() {
    AddField("Switch_On", &Switch_On, "If false it will turn off");
    AddField("Disable_Mesh", &Disable_Mesh, "");
}

void ToggleHUD::Start() {
    SetDone();
    Entity* hud = FindTarget(*this, "HUD");
    HUDC* component = hud != nullptr ? RequireComponent<HUDC>(*this, hud) : nullptr;
    if (component == nullptr) {
        return;
    }
    component->SetVisible(Switch_On);
    // This does not depend on Switch_On, and a false Disable_Mesh leaves the mesh as it is.
    if (Disable_Mesh) {
        if (MeshC* mesh = hud->GetComponent<MeshC>()) {
            mesh->Disable_Mesh();
        }
    }
}
