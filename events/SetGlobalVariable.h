#pragma once

#include <string>

#include "events/Event.h"

// "Set_Global_Variable": adds a variable kept across scene switches; one already set keeps its
// first value until "Reset_Data".
class SetGlobalVariable final : public Event {
public:
    static constexpr EventType kType = EventTypes::SetGlobalVariable;

    SetGlobalVariable();
    void Start() override;

    std::string Variable_Name;
    float Value = 0.0f;
};
