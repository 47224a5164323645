#include "SoundFixture.h"

#include "audio/Audio.h"
#include "world/SoundStruct.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

// Plays through OpenAL Soft's wave-file backend and checks what was recorded.
namespace {

constexpr double kSegment = 0.5;
constexpr double kFade = 0.8;
constexpr double kFadeStep = 0.01;

using Clock = std::chrono::steady_clock;

// Sleeps until the given time after start.
void At(Clock::time_point start, double seconds)
{
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(seconds)));
}

// The fresh process's own scratch folder, named by the settings file it was started with.
std::string RecordingFolder()
{
    const std::string conf = std::getenv("ALSOFT_CONF");
    return conf.substr(0, conf.rfind('/'));
}

std::string RecordingPath() { return RecordingFolder() + "/recorded.wav"; }

double Rms(double from, double length) { return RecordedRms(RecordingPath(), from, length); }

void Near(double actual, double expected, double tolerance, const char* what, int* failures)
{
    if (std::abs(actual - expected) > tolerance) {
        std::fprintf(stderr, "%s: %f, expected %f\n", what, actual, expected);
        ++*failures;
    }
}

// Segments of a looping tone: full volume, a quarter (the distance rule at 3/4 of its limit),
// unfocused, focus back. Then the music group stepped down to silence every 10 ms over 0.8 s,
// held there for one segment and stepped back up, overshooting both ends. Last the loop
// joins the music and a scene change unloads the effects: the music plays on alone.
int Measure();

int RecordAndMeasure()
{
    const int result = Measure();
    std::error_code ignored;
    std::filesystem::remove_all(RecordingFolder(), ignored);
    return result;
}

int Measure()
{
    SoundFixture sounds;
    const std::string tone = sounds.Tone("tone.wav", 1.0);
    const std::string music = sounds.Tone("music.ogg", 1.0, 0.5, 660.0);
    const int steps = static_cast<int>(kFade / kFadeStep);
    const double fadeStart = 4 * kSegment;
    const double riseStart = fadeStart + kFade + kSegment;
    const double together = riseStart + kFade + kSegment;
    const double end = together + 2 * kSegment;
    {
        Audio audio;
        const Clock::time_point start = Clock::now();
        audio.Init();
        audio.LoadSounds({}, {{tone, 1.0f}}, {{music, 1.0f}});
        audio.PlayLSFX(tone);
        At(start, kSegment);
        audio.SetLSFXVolume(0.25f, tone);
        At(start, 2 * kSegment);
        audio.Update(false);
        At(start, 3 * kSegment);
        audio.Update(true);
        At(start, 4 * kSegment);
        audio.StopLSFX(tone);
        audio.PlayBGM(music);
        for (int step = 1; step <= steps; ++step) {
            audio.SetBGMVolume(audio.GetBGMVolume() - 1.1f / steps);
            At(start, fadeStart + step * kFadeStep);
        }
        for (int step = 1; step <= steps; ++step) {
            At(start, riseStart + (step - 1) * kFadeStep);
            audio.SetBGMVolume(audio.GetBGMVolume() + 1.1f / steps);
        }
        At(start, together);
        audio.PlayLSFX(tone);
        At(start, together + kSegment);
        audio.UnloadSFX();
        audio.UnloadLSFX();
        audio.UnloadOneShots();
        At(start, end);
    }
    int failures = 0;
    const double full = Rms(0.15, 0.25);
    CHECK_OR_RETURN(full > 0.05, 2);
    Near(Rms(kSegment + 0.15, 0.25) / full, 0.25, 0.03, "quarter volume", &failures);
    Near(Rms(2 * kSegment + 0.15, 0.25) / full, 0.0, 0.01, "unfocused", &failures);
    Near(Rms(3 * kSegment + 0.15, 0.25) / full, 0.25, 0.03, "focus back", &failures);
    const double falling[] = {Rms(fadeStart + 0.05, 0.1), Rms(fadeStart + 0.35, 0.1), Rms(fadeStart + 0.6, 0.1)};
    CHECK_OR_RETURN(falling[0] > falling[1] && falling[1] > falling[2], 3);
    Near(Rms(fadeStart + kFade + 0.1, kSegment - 0.2) / full, 0.0, 0.01, "faded out", &failures);
    const double rising[] = {Rms(riseStart + 0.05, 0.1), Rms(riseStart + 0.35, 0.1), Rms(riseStart + 0.6, 0.1)};
    CHECK_OR_RETURN(rising[0] < rising[1] && rising[1] < rising[2], 4);
    const double musicAlone = Rms(riseStart + kFade + 0.1, kSegment - 0.2);
    Near(musicAlone / full, 1.0, 0.05, "faded back in", &failures);
    Near(Rms(together + 0.15, 0.25) / full, std::sqrt(2.0), 0.07, "loop and music", &failures);
    Near(Rms(together + kSegment + 0.15, 0.25) / musicAlone, 1.0, 0.05, "music after the unloads", &failures);
    return failures == 0 ? 0 : 5;
}

TEST(AudioRecording, VolumeFocusFadeAndSceneChangeAsRecorded)
{
    SoundFixture scratch;
    const std::string conf = scratch.Dir() + "/alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << scratch.Dir() << "/recorded.wav\n";
    InFreshProcess({{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", conf}}, RecordAndMeasure);
}

} // namespace
