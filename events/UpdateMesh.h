#pragma once

#include "events/SettingsEvent.h"

// "Update_Mesh": shows a setting's state on the button.
class UpdateMesh final : public SettingsEvent {
public:
    static constexpr EventType kType = EventTypes::UpdateMesh;

    UpdateMesh() : SettingsEvent(false) {}
};
