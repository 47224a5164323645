#pragma once

#include "events/Event.h"

// "Toggle_HUD": shows or hides the HUD (the entity with ID "HUD"), and may hide its mesh.
class ToggleHUD final : public Event {
public:
    static constexpr EventType kType = EventTypes::ToggleHUD;

    ToggleHUD();
    void Start() override;

    bool Switch_On = false;
    bool Disable_Mesh = false;
};
