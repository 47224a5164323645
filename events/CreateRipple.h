#pragma once

#include "core/Vector4.h"
#include "events/Event.h"

// "Create_Ripple": the owner's ripple component emits one ripple of these values.
class CreateRipple final : public Event {
public:
    static constexpr EventType kType = EventTypes::CreateRipple;

    CreateRipple();
    void Start() override;

    float Border_Width = 0.0f;
    float End_Border_Width = 0.0f;
    float Duration = 0.0f;
    Vector4 Start_Color{0.0f, 0.0f, 0.0f, 1.0f};
    Vector4 End_Color{0.0f, 0.0f, 0.0f, 1.0f};
    float Start_Radius = 0.0f;
    float End_Radius = 0.0f;
};
