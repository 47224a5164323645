#pragma once

#include "events/SoundFade.h"

// "Fade_In_LSFX": starts one of the owner's looping sounds and fades it in.
class FadeInLSFX final : public SoundFade {
public:
    static constexpr EventType kType = EventTypes::FadeInLSFX;

    FadeInLSFX() : SoundFade(Track::Loop, Direction::In) {}
};
