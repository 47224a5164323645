#pragma once

#include "core/Vector4.h"
#include "events/UnbuiltEvent.h"

// "Change_Tint": moves the tint of the owner's sprite to End_Tint. Its parameters only, until what it acts on exists.
class ChangeTint final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::ChangeTint;

    ChangeTint() {
        AddField("End_Tint", &End_Tint, "");
        AddField("Duration", &Duration, "");
    }

    Vector4 End_Tint{1.0f, 1.0f, 1.0f, 1.0f};
    float Duration = 3.0f;
};
