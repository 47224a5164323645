/*
 * Checks the state shared between levels: the global variables, the starting values and the
 * cross-fade from one music track to the next. The fade tests put a recorder in place of the real
 * music output and step the fade by hand with chosen frame times. A fade runs only while switching
 * is allowed, fades the old track out, starts the new one and brings the volume back to where it
 * was.
 */
#include <gtest/gtest.h>

#include "core/GlobalState.h"
#include "core/Model.h"
#include "core/MusicOutput.h"

namespace {

// Each setting appends a record; readers take the first of a name, values keep their fraction.
TEST(GlobalVariables, SettingAgainAppendsAndTheFirstValueHoldsUntilCleared) {
    GlobalState state;
    EXPECT_EQ(state.GetGlobalVariable("Door"), 0.0f);
    state.SetGlobalVariable("Door", 0.5f);
    state.SetGlobalVariable("Lamp", 4.0f);
    state.SetGlobalVariable("Door", 2.0f);
    EXPECT_EQ(state.GetGlobalVariable("Door"), 0.5f);
    EXPECT_EQ(state.GetGlobalVariable("Lamp"), 4.0f);
    ASSERT_EQ(state.GetGlobalVariables().size(), 3u);
    // The second "Door" is the third record, behind "Lamp", and the first one stays in place.
    EXPECT_EQ(state.GetGlobalVariables()[2].name, "Door");
    EXPECT_EQ(state.GetGlobalVariables()[2].value, 2.0f);
    state.ClearGlobalVariables();
    EXPECT_EQ(state.GetGlobalVariable("Door"), 0.0f);
    // After clearing, this record is the first of its name, so its value is the one returned.
    state.SetGlobalVariable("Door", 2.0f);
    EXPECT_EQ(state.GetGlobalVariable("Door"), 2.0f);
}

// Zero is not used for "none" here: the door id starts at -1 and the respawn position at a marker
// value.
TEST(GlobalState, StartsWithNoRequestAndNoRespawnPoint) {
    GlobalState state;
    EXPECT_EQ(state.doorId, -1);
    EXPECT_FALSE(state.levelChangeRequested || state.respawn || state.restartMusic || state.switchingAllowed);
    EXPECT_EQ(state.respawnPosition.x, GlobalState::kNoRespawn);
    EXPECT_TRUE(state.crossFade.IsFinished());
    EXPECT_FALSE(state.crossFade.IsRequested());
}

// Records what a fade does to the music group.
class RecordingMusic final : public MusicOutput {
public:
    void SetMusicVolume(float v) override {
        volume = v;
        // Keeps the lowest volume ever set, so a dip below zero in a single frame cannot go
        // unnoticed.
        lowest = std::min(lowest, v);
    }
    void StopMusic() override { ++stops; }
    void PlayMusic(const std::string& track) override { playing = track; }

    float volume = 0.8f;
    // Starts above the volumes of the fade, so the first one set replaces it.
    float lowest = 1.0f;
    int stops = 0;
    std::string playing = "old.ogg";
};

constexpr float kFrame = 1.0f / 60.0f;

class CrossFade : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this flag StepCrossFade leaves the fade waiting, and RunToEnd would run into its
        // limit.
        state_.switchingAllowed = true;
        // The present volume, 0.8, is handed over as the level to come back to.
        state_.crossFade.Begin("new.ogg", music_.volume);
    }
    // Frames until the fade ends (at most a limit).
    int RunToEnd(float dt, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            state_.StepCrossFade(dt, &music_, "BGMSpeaker not found!");
            if (!state_.crossFade.IsRequested()) {
                return frame;
            }
        }
        // Tells a fade that never ends from a real frame count, which is at least 1.
        return -1;
    }

    GlobalState state_;
    RecordingMusic music_;
};

TEST_F(CrossFade, FadesOutSwitchesTrackAndEndsExactlyAtTheTargetVolume) {
    // 75 frames of 1/60 s make 1.25 s, the length of the fade-out.
    for (int frame = 0; frame < 75; ++frame) {
        state_.StepCrossFade(kFrame, &music_, "");
    }
    EXPECT_NEAR(music_.volume, 0.0f, 1e-5f);
    // Silence is reached with the old track still on; the switch comes in a later step.
    EXPECT_EQ(music_.playing, "old.ogg");
    const int frames = RunToEnd(kFrame);
    EXPECT_EQ(music_.playing, "new.ogg");
    EXPECT_EQ(music_.stops, 1);
    // The tolerance of two frames takes up the rounding in the summed frame times.
    EXPECT_NEAR(frames, 77, 2);
    // Compared exactly: the fade must end on the target itself, not on a sum of small steps close
    // to it.
    EXPECT_EQ(music_.volume, 0.8f);
    EXPECT_GE(music_.lowest, 0.0f);
    EXPECT_TRUE(state_.crossFade.IsFinished());
    EXPECT_FALSE(state_.switchingAllowed);
}

TEST_F(CrossFade, PausedFramesChangeNothingAndLongFramesNeverGoBelowZero) {
    state_.StepCrossFade(kFrame, &music_, "");
    const float before = music_.volume;
    for (int frame = 0; frame < 500; ++frame) {
        // A frame time of zero stands for a paused frame.
        state_.StepCrossFade(0.0f, &music_, "");
    }
    EXPECT_EQ(music_.volume, before);
    // Half-second steps overshoot both ends of the fade, so the volume has to be held within its
    // limits. A result of -1 would mean it never ended.
    EXPECT_GT(RunToEnd(0.5f), 0);
    EXPECT_GE(music_.lowest, 0.0f);
    EXPECT_EQ(music_.volume, 0.8f);
}

TEST_F(CrossFade, WaitsWhileSwitchingIsNotAllowed) {
    state_.switchingAllowed = false;
    state_.StepCrossFade(1.0f, &music_, "");
    EXPECT_EQ(music_.volume, 0.8f);
    // The time does not run either, so no part of the fade is skipped once switching is allowed.
    EXPECT_EQ(state_.crossFade.GetElapsed(), 0.0f);
}

TEST_F(CrossFade, MissingSpeakerIsLoggedOnceUntilItChanges) {
    auto& history = Model::Instance()->GetLogger().GetHistory();
    // The history belongs to the whole process, so entries are counted from here.
    const std::size_t start = history.size();
    for (int frame = 0; frame < 10; ++frame) {
        state_.StepCrossFade(kFrame, nullptr, "BGMSpeaker not found!");
    }
    state_.StepCrossFade(kFrame, nullptr, "SoundC component not found!");
    // A step with a working output forgets the last message, which is why the same text is logged
    // again next.
    state_.StepCrossFade(kFrame, &music_, "");
    state_.StepCrossFade(kFrame, nullptr, "SoundC component not found!");
    // Ten equal misses give one entry, the changed text a second, and the repeat after the working
    // step a third.
    ASSERT_EQ(history.size() - start, 3u);
    EXPECT_NE(history[start].find("SYSTEM:: BGMSpeaker not found!"), std::string::npos);
    EXPECT_NE(history[start + 1].find("SYSTEM:: SoundC component not found!"), std::string::npos);
    EXPECT_NE(history[start + 2].find("SYSTEM:: SoundC component not found!"), std::string::npos);
}

} // namespace
