#pragma once

#include <string>
#include <string_view>

class MusicOutput;

// Fades the music group out, switches to the next track and fades it back in,
// each phase over `duration` seconds of unpaused time.
class MusicCrossFade {
public:
    static constexpr float kDefaultDuration = 1.25f;

    // Starts a fade from the group's current volume, which the fade-in ends on.
    void Begin(const std::string& track, float currentVolume, float duration = kDefaultDuration);

    // One frame of the fade. dt is the frame's delta time (0 while paused); the volume follows
    // the elapsed time, so a paused frame changes nothing. A null output is reported once
    // with `missing` until the output is found again or the text changes.
    // Returns true on the frame the fade ends.
    bool Step(float dt, MusicOutput* output, std::string_view missing);

    bool IsRequested() const { return requested_; }
    bool IsFinished() const { return finished_; }
    float GetElapsed() const { return elapsed_; }
    // Ends a fade without touching the music (the speaker's own countdown ran out).
    void Finish();
    // Ends a fade at once: the next track plays at the volume the fade would have ended on.
    void ForceSwitch(MusicOutput& output);

private:
    float Progress() const;

    float elapsed_ = 0.0f;
    float targetVolume_ = 0.0f;
    float duration_ = 0.0f;
    std::string nextTrack_;
    bool requested_ = false;
    bool finished_ = true;
    bool fadingIn_ = false;
    std::string reportedMissing_;
};
