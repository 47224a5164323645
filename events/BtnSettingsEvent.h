#pragma once

#include "events/SettingsEvent.h"

// "Button_Settings_Event": toggles a setting and shows its state on the button.
class BtnSettingsEvent final : public SettingsEvent {
public:
    static constexpr EventType kType = EventTypes::BtnSettingsEvent;

    BtnSettingsEvent() : SettingsEvent(true) {}
};
