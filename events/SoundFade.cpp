/*
 * Fades a volume linearly, scaling the level read in Start by elapsed time over Duration. That
 * reading must come before a fade in writes 0, because it is the level the fade in climbs back to.
 */
#include "events/SoundFade.h"

#include "audio/SoundC.h"
#include "events/EventTargets.h"

SoundFade::SoundFade(Track track, Direction direction) : track_(track), direction_(direction) {
    AddField("Duration", &Duration, "");
    AddField("Sound_ID", &Sound_ID, "");
}

float SoundFade::ReadVolume() const {
    return track_ == Track::Music ? sound_->GetBGMVolume(Sound_ID) : sound_->GetLSFXVolume(Sound_ID);
}

void SoundFade::WriteVolume(float volume) const {
    if (track_ == Track::Music) {
        sound_->SetBGMVolume(Sound_ID, volume);
    } else {
        sound_->SetLSFXVolume(Sound_ID, volume);
    }
}

void SoundFade::Start() {
    sound_ = RequireComponent<SoundC>(*this, GetOwner());
    if (sound_ == nullptr) {
        SetDone();
        return;
    }
    volume_ = ReadVolume();
    // At volume 0 there is nothing to fade, so Update will return at once; a fade in still goes on
    // to start the sound.
    if (volume_ == 0.0f) {
        SetDone();
    }
    if (direction_ == Direction::Out) {
        return;
    }
    if (track_ == Track::Music) {
        sound_->Play_BGM(Sound_ID);
    } else {
        sound_->PlayLSFX(Sound_ID, false);
    }
    WriteVolume(0.0f);
}

void SoundFade::Update(float dt) {
    if (IsDone()) {
        return;
    }
    elapsed_ += dt;
    // With volume_ 0.8 and Duration 2, half a second gives a share of 0.2: a fade in writes 0.2, a
    // fade out 0.6.
    const float share = elapsed_ / Duration * volume_;
    if (direction_ == Direction::In) {
        WriteVolume(share > volume_ ? volume_ : share);
        SetDone(share > volume_);
    } else {
        const float left = volume_ - share;
        WriteVolume(left < 0.0f ? 0.0f : left);
        SetDone(left < 0.0f);
    }
}
