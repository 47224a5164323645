#pragma once

#include "core/Vector4.h"
#include "events/UnbuiltEvent.h"

// "Create_Ripple": the owner's ripple component emits one ripple of these values. Its parameters only, until what it acts on exists.
class CreateRipple final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::CreateRipple;

    CreateRipple() {
        AddField("Border_Width", &Border_Width, "");
        AddField("End_Border_Width", &End_Border_Width, "");
        AddField("Duration", &Duration, "");
        AddField("Start_Color", &Start_Color, "");
        AddField("End_Color", &End_Color, "");
        AddField("Start_Radius", &Start_Radius, "");
        AddField("End_Radius", &End_Radius, "");
    }

    float Border_Width = 0.0f;
    float End_Border_Width = 0.0f;
    float Duration = 0.0f;
    Vector4 Start_Color{0.0f, 0.0f, 0.0f, 1.0f};
    Vector4 End_Color{0.0f, 0.0f, 0.0f, 1.0f};
    float Start_Radius = 0.0f;
    float End_Radius = 0.0f;
};
