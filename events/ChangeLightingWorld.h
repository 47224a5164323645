#pragma once

#include "events/ViewFade.h"

// "Change_Lighting_World": moves the brightness of the current view to End_Brightness.
class ChangeLightingWorld final : public ViewFade {
public:
    static constexpr EventType kType = EventTypes::ChangeLightingWorld;

    ChangeLightingWorld();

    float End_Brightness = 1.0f;
    float Duration = 1.0f;
};
