/*
 * Fades music by elapsed time in two phases. Begin stores the next track and the volume to come
 * back to; Step, called once a frame, lowers the volume, swaps the track and raises it again, and
 * Finish returns to idle.
 */
#include "core/MusicCrossFade.h"

#include <algorithm>

#include "core/Model.h"
#include "core/MusicOutput.h"

void MusicCrossFade::Begin(const std::string& track, float currentVolume, float duration) {
    requested_ = true;
    finished_ = false;
    fadingIn_ = false;
    elapsed_ = 0.0f;
    duration_ = duration;
    nextTrack_ = track;
    targetVolume_ = currentVolume;
}

float MusicCrossFade::Progress() const {
    // Negated so that a NaN duration, like zero or less, counts as complete and never reaches the
    // division.
    if (!(duration_ > 0.0f)) {
        return 1.0f;
    }
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

bool MusicCrossFade::Step(float dt, MusicOutput* output, std::string_view missing) {
    if (!requested_) {
        return false;
    }
    if (output == nullptr) {
        if (reportedMissing_ != missing) {
            reportedMissing_ = missing;
            Model::Instance()->GetLogger().Log(true, 3, reportedMissing_);
        }
        return false;
    }
    reportedMissing_.clear();

    // A phase ends one call after its time runs out, so the call before has already set the volume
    // to silence or full.
    if (elapsed_ >= duration_) {
        elapsed_ = 0.0f;
        if (!fadingIn_) {
            output->StopMusic();
            output->PlayMusic(nextTrack_);
            fadingIn_ = true;
            return false;
        }
        output->SetMusicVolume(targetVolume_);
        Finish();
        return true;
    }
    elapsed_ += std::max(dt, 0.0f);
    const float level = fadingIn_ ? Progress() : 1.0f - Progress();
    // With target 0.8, duration 1.25 and elapsed 0.5, progress is 0.4: fading out gives 0.48,
    // fading in 0.32.
    output->SetMusicVolume(targetVolume_ * level);
    return false;
}

void MusicCrossFade::Finish() {
    requested_ = false;
    finished_ = true;
    fadingIn_ = false;
    elapsed_ = 0.0f;
}

void MusicCrossFade::ForceSwitch(MusicOutput& output) {
    output.StopMusic();
    output.PlayMusic(nextTrack_);
    output.SetMusicVolume(targetVolume_);
    Finish();
}
