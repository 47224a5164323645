#pragma once

#include "events/SoundFade.h"

// "Fade_Out_BGM": fades one of the owner's music tracks to silence.
class FadeOutBGMs final : public SoundFade {
public:
    static constexpr EventType kType = EventTypes::FadeOutBGMs;

    FadeOutBGMs() : SoundFade(Track::Music, Direction::Out) {}
};
