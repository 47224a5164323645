/*
 * Tests the SoundC component on entities in a small scene: starting music, requesting a
 * cross-fade, scaling volume by distance and ignoring bad indices. Components act on the Audio and
 * GlobalState objects owned by the Model singleton, and the tests read the outcome from there.
 * That state outlives a single test, so the fixture resets it before each one. Adding a component
 * runs its start-up behaviour, so global flags must be set before the call to Add that should see
 * them.
 */
#include "SoundFixture.h"
#include "SoundScene.h"

#include "audio/Audio.h"
#include "audio/SoundC.h"
#include "core/GlobalState.h"
#include "core/Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SoundCTest : public testing::Test {
protected:
    // The audio object is shared by the suite, so it is initialised once and not per test.
    static void SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }

    SoundCTest()
        : audio(Model::Instance()->GetAudio()), global(Model::Instance()->GetGlobalState()),
          trackA(sounds.Tone("a.ogg", 1.0)), trackB(sounds.Tone("b.wav", 1.0)), step(sounds.Tone("step.wav", 1.0)),
          hum(sounds.Tone("hum.wav", 0.3))
    {
        // UnloadAll keeps the name of the current track, so StopBGM is needed as well; with a
        // leftover name a speaker could take its track for one already playing.
        audio.UnloadAll();
        audio.StopBGM();
        audio.SetBGMVolume(1.0f);
        global.crossFade.Finish();
        global.switchingAllowed = false;
        global.restartMusic = false;
    }

    SoundFixture sounds;
    Audio& audio;
    GlobalState& global;
    std::string trackA, trackB, step, hum;
    // Declared last, so the scene and its components are destroyed before the sound files they
    // use.
    SoundScene scene;
};

TEST_F(SoundCTest, StartsItsMusicAtOnceWithoutSwitching)
{
    // Start index 1 picks the second track, whose 0.7 sets it apart from the first.
    SoundSetup setup;
    setup.startBGM = true;
    setup.startBGMId = 1;
    setup.bgms = {{trackA, 1.0f}, {trackB, 0.7f}};
    SoundC& sound = scene.Add(setup);
    EXPECT_EQ(audio.GetCurrentBGM(), trackB);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(trackB), 0.7f);
    EXPECT_FLOAT_EQ(sound.GetBGMVolume(0), 1.0f) << "a track not playing gives its own Volume";
    EXPECT_FLOAT_EQ(sound.GetBGMVolume(-1), 1.0f) << "the group";
    EXPECT_FLOAT_EQ(sound.GetBGMVolume(7), 0.0f);
}

TEST_F(SoundCTest, SameTrackPlaysOnUnlessMusicRestarts)
{
    SoundSetup setup;
    setup.startBGM = true;
    setup.bgms = {{trackA, 0.9f}};
    scene.Add(setup);
    // Marks the running channel with a volume that no load would give. If the next speaker
    // restarted the track, it would read 0.9 again.
    audio.SetBGMVolume(0.3f, trackA);
    scene.Add(setup);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(trackA), 0.3f) << "undisturbed";
    global.restartMusic = true;
    scene.Add(setup);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(trackA), 0.9f) << "started again from its loaded volume";
    EXPECT_EQ(audio.GetCurrentBGM(), trackA);
}

TEST_F(SoundCTest, OnlyTheRequestingSpeakerForcesALateSwitch)
{
    SoundSetup first;
    first.startBGM = true;
    first.bgms = {{trackA, 1.0f}};
    scene.Add(first);
    audio.SetBGMVolume(0.6f);
    // With switching allowed, a speaker with a different track only files a cross-fade request
    // instead of changing the music at once.
    global.switchingAllowed = true;
    SoundSetup next = first;
    next.bgms = {{trackB, 1.0f}};
    SoundC& speaker = scene.Add(next);
    ASSERT_TRUE(global.crossFade.IsRequested());
    EXPECT_EQ(audio.GetCurrentBGM(), trackA) << "the fade switches later";

    SoundSetup effects;
    effects.sfxs = {{step, 1.0f}};
    // This speaker asked for no music, so its update must not end the fade requested by another.
    SoundC& other = scene.Add(effects);
    other.Update(1.0f / 60.0f);
    EXPECT_TRUE(global.crossFade.IsRequested()) << "a countdown never set forces nothing";
    EXPECT_EQ(audio.GetCurrentBGM(), trackA);

    for (int frame = 0; frame < 19 * 60; ++frame)
        speaker.Update(1.0f / 60.0f);
    EXPECT_TRUE(global.crossFade.IsRequested()) << "20 s have not passed";
    // Together with the 19 s above this makes 1201 frames, just over 20 s. The extra frame absorbs
    // rounding from adding 1/60 so often.
    for (int frame = 0; frame < 61; ++frame)
        speaker.Update(1.0f / 60.0f);
    // The forced switch does what a finished fade would: it clears the request, forbids further
    // switching, starts the new track and keeps the group at the 0.6 it had before.
    EXPECT_FALSE(global.crossFade.IsRequested());
    EXPECT_TRUE(global.crossFade.IsFinished());
    EXPECT_FALSE(global.switchingAllowed);
    EXPECT_EQ(audio.GetCurrentBGM(), trackB);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(trackB), 1.0f);
}

// The engine's cross-fade driving the real music group, with paused frames (dt 0) between.
TEST_F(SoundCTest, CrossFadeKeepsTheGroupBetweenSilenceAndItsStart)
{
    SoundSetup first;
    first.startBGM = true;
    first.bgms = {{trackA, 1.0f}};
    scene.Add(first);
    audio.SetBGMVolume(0.8f);
    global.switchingAllowed = true;
    SoundSetup next = first;
    next.bgms = {{trackB, 1.0f}};
    SoundC& speaker = scene.Add(next);
    // Both start at the opposite end of the range, so the first sample replaces them.
    float lowest = 1.0f, highest = 0.0f;
    bool switched = false;
    // The cap of 400 frames makes a fade that never ends fail below instead of hanging. A third of
    // the frames have no time step, leaving 266 moving ones, about 4.4 s.
    for (int frame = 0; frame < 400 && global.crossFade.IsRequested(); ++frame) {
        const float dt = frame % 3 == 0 ? 0.0f : 1.0f / 60.0f;
        global.StepCrossFade(dt, speaker.GetAudio(), "BGMSpeaker not found!");
        lowest = std::min(lowest, audio.GetBGMVolume());
        highest = std::max(highest, audio.GetBGMVolume());
        // Stays true once set, recording that the new track took over while the fade was still
        // being stepped.
        switched = switched || audio.GetCurrentBGM() == trackB;
    }
    EXPECT_FALSE(global.crossFade.IsRequested());
    EXPECT_TRUE(switched);
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_LE(highest, 0.8f);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(), 0.8f);
}

TEST_F(SoundCTest, DistanceScalesEffectsAndLoops)
{
    SoundSetup setup;
    setup.distanceLimit = true;
    setup.distance = 10.0f;
    setup.sfxs = {{step, 0.8f}};
    setup.loops = {{hum, 0.8f}};
    setup.startLSFX = true;
    SoundC& sound = scene.Add(setup, {2.0f, 0.0f});
    // The player is 7.5 away from the entity at 2, so the factor is 1 - 7.5 / 10 = 0.25, and 0.8 *
    // 0.25 gives the expected 0.2.
    scene.PlacePlayer({9.5f, 0.0f});
    sound.PlaySFX(0);
    EXPECT_NEAR(audio.GetSFXVolume(step), 0.2f, 1e-5);
    sound.Update(1.0f / 60.0f);
    EXPECT_NEAR(audio.GetLSFXVolume(hum), 0.2f, 1e-5);

    scene.PlacePlayer({14.0f, 0.0f});
    sound.PlaySFX(0);
    EXPECT_EQ(audio.GetSFXVolume(step), 0.0f) << "beyond the limit";
    // The player is now 12 away. A marker volume shows that the update leaves the loop alone
    // instead of setting it to 0.
    audio.SetLSFXVolume(0.5f, hum);
    sound.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(audio.GetLSFXVolume(hum), 0.5f) << "out of range keeps its last volume";
}

TEST_F(SoundCTest, DistanceLimitWithoutPlayerDoesNothing)
{
    SoundSetup setup;
    setup.distanceLimit = true;
    setup.distance = 10.0f;
    setup.sfxs = {{step, 0.8f}};
    setup.loops = {{hum, 0.8f}};
    setup.startLSFX = true;
    // No player is placed, so there is no distance to measure: the effect is not started and the
    // loop's volume is not scaled.
    SoundC& sound = scene.Add(setup);
    sound.PlaySFX(0);
    sound.Update(1.0f / 60.0f);
    EXPECT_EQ(audio.GetSFXVolume(step), 0.0f);
    EXPECT_FLOAT_EQ(sound.GetLSFXVolume(0), 0.8f);
}

TEST_F(SoundCTest, IndicesOutsideTheListsDoNothing)
{
    SoundSetup setup;
    setup.sfxs = {{step, 1.0f}};
    setup.loops = {{hum, 1.0f}};
    SoundC& sound = scene.Add(setup);
    // Each list holds one entry, so these are the index below the range, the one just past the end
    // and one far beyond it.
    for (int index : {-1, 1, 99}) {
        sound.PlaySFX(index);
        sound.PlayLSFX(index, true);
        sound.StopLSFX(index);
        sound.Play_BGM(index);
        sound.Play_LSFX(index);
        sound.SetLSFXVolume(index, 0.1f);
    }
    EXPECT_EQ(audio.GetSFXVolume(step), 0.0f);
    EXPECT_EQ(audio.GetLSFXVolume(hum), 0.0f);
    // Index 0 is valid, so StopSounds has a started loop to silence.
    sound.PlayLSFX(0, true);
    sound.StopSounds(true);
    EXPECT_EQ(audio.GetLSFXVolume(hum), 0.0f);
}

} // namespace
