#pragma once

#include "events/SoundFade.h"

// "Fade_In_BGM": starts one of the owner's music tracks and fades it in.
class FadeInBGMs final : public SoundFade {
public:
    static constexpr EventType kType = EventTypes::FadeInBGMs;

    FadeInBGMs() : SoundFade(Track::Music, Direction::In) {}
};
