#pragma once

#include "events/SoundFade.h"

// "Fade_Out_LSFX": fades one of the owner's looping sounds to silence.
class FadeOutLSFX final : public SoundFade {
public:
    static constexpr EventType kType = EventTypes::FadeOutLSFX;

    FadeOutLSFX() : SoundFade(Track::Loop, Direction::Out) {}
};
