#pragma once

#include "events/ViewFade.h"

// "Fade_Space": moves the opacity of the owner's space (its view) to End_Opacity.
class FadeSpace final : public ViewFade {
public:
    static constexpr EventType kType = EventTypes::FadeSpace;

    FadeSpace();

    float End_Opacity = 0.0f;
    float Duration = 0.0f;
};
