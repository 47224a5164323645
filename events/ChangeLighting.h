#pragma once

#include <vector>

#include "core/Vector4.h"
#include "events/UnbuiltEvent.h"

// "Change_Lighting": moves the owner's light tint or gradient to an end value. Its parameters only, until what it acts on exists.
class ChangeLighting final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::ChangeLighting;

    ChangeLighting() {
        AddField("End_Tint", &End_Tint, "");
        AddField("End_Gradient", &End_Gradient, "");
        AddField("Duration", &Duration, "");
    }

    Vector4 End_Tint{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<Vector4> End_Gradient;
    float Duration = 2.0f;
};
