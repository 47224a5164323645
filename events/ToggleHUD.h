#pragma once

#include "events/UnbuiltEvent.h"

// "Toggle_HUD": shows or hides the HUD.
// Its parameters only, until what it acts on exists.
class ToggleHUD final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::ToggleHUD;

    ToggleHUD() {
        AddField("Switch_On", &Switch_On, "If false it will turn off");
        AddField("Disable_Mesh", &Disable_Mesh, "");
    }

    bool Switch_On = false;
    bool Disable_Mesh = false;
};
