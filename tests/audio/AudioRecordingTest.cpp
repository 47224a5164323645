#include "SoundFixture.h"
#include "SoundScene.h"

#include "audio/Audio.h"
#include "audio/SoundC.h"
#include "core/Model.h"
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
int MeasureDistance();

template <int (*measure)()> int RecordAndMeasure()
{
    const int result = measure();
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

// Runs measure in a fresh process whose output goes to a wave file in a scratch folder.
void Recorded(int (*measure)())
{
    SoundFixture scratch;
    const std::string conf = scratch.Dir() + "/alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << scratch.Dir() << "/recorded.wav\n";
    InFreshProcess({{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", conf}}, measure);
}

TEST(AudioRecording, VolumeFocusFadeAndSceneChangeAsRecorded)
{
    Recorded(RecordAndMeasure<Measure>);
}

// A looping sound with a distance limit of 10 on an entity at the origin: silent while the
// player is out of range, then the player at 0, 2.5 and 7.5, a segment each.
int MeasureDistance()
{
    SoundFixture sounds;
    SoundSetup setup;
    setup.distanceLimit = true;
    setup.distance = 10.0f;
    setup.startLSFX = true;
    setup.loops = {{sounds.Tone("hum.wav", 1.0), 1.0f}};
    {
        Model::Instance()->GetAudio().Init();
        SoundScene scene;
        const Clock::time_point start = Clock::now();
        SoundC& sound = scene.Add(setup);
        const float playerAt[] = {12.0f, 0.0f, 2.5f, 7.5f};
        for (int segment = 0; segment < 4; ++segment) {
            scene.PlacePlayer({0.0f, playerAt[segment]});
            sound.Update(1.0f / 60.0f);
            At(start, (segment + 1) * kSegment);
        }
    }
    // Closing the device completes the recorded file.
    Model::Destroy();
    int failures = 0;
    const double full = Rms(kSegment + 0.15, 0.25);
    CHECK_OR_RETURN(full > 0.05, 2);
    Near(Rms(0.15, 0.25) / full, 0.0, 0.01, "out of range", &failures);
    Near(Rms(2 * kSegment + 0.15, 0.25) / full, 0.75, 0.03, "at 2.5", &failures);
    Near(Rms(3 * kSegment + 0.15, 0.25) / full, 0.25, 0.03, "at 7.5", &failures);
    return failures == 0 ? 0 : 5;
}

TEST(AudioRecording, DistanceAttenuationAsRecorded)
{
    Recorded(RecordAndMeasure<MeasureDistance>);
}

} // namespace
