/*
 * Checks the AudioSystem wrapper through its result codes and the states it reports back, without
 * listening to any output. The fixture opens a system with 512 channels, one group, a 0.2 s loop
 * and a 0.1 s one-shot, and the tests start channels from these and query them by handle. Timing
 * tests sleep in real time and then ask whether a channel has run out, so pausing shows as a short
 * sound that outlives its own length. The last test runs in a separate process with no usable
 * audio driver and expects the same calls to go on answering.
 */
#include "SoundFixture.h"

#include "platform/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

// The device consumes sound in real time, so the tests must really sleep; the 0.4 s used below
// leaves a 0.1 s sound ample room to end.
void Wait(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class AudioSystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Fatal assertions stop the setup at the first failure, and GoogleTest then skips the test
        // body, so no test runs with null sounds or a null group.
        ASSERT_EQ(system.Open(512), AudioResult::Ok) << "tests run on a device (ALSOFT_DRIVERS=null)";
        ASSERT_EQ(system.CreateChannelGroup(&group), AudioResult::Ok);
        ASSERT_EQ(system.CreateSound(sounds.Tone("loop.wav", 0.2), true, &loop), AudioResult::Ok);
        ASSERT_EQ(system.CreateSound(sounds.Tone("blip.wav", 0.1), false, &blip), AudioResult::Ok);
    }

    // Also requires the query itself to return Ok: a channel that ended or was stopped still has a
    // valid handle and merely reports false. Once its slot has been reused the handle is invalid,
    // so this helper would then fail the test.
    bool Playing(AudioChannel channel)
    {
        bool playing = false;
        EXPECT_EQ(system.IsPlaying(channel, &playing), AudioResult::Ok);
        return playing;
    }

    // Declared before the system, so it is destroyed after it and the fixture outlasts the system
    // that loaded its tones.
    SoundFixture sounds;
    AudioSystem system;
    AudioChannelGroup* group = nullptr;
    AudioSound* loop = nullptr;
    AudioSound* blip = nullptr;
};

TEST_F(AudioSystemTest, DecodesWavAndOggAndRefusesMissingOrBrokenFiles)
{
    struct Case {
        std::string path;
        AudioResult expected;
    };
    const Case cases[] = {
        {sounds.Tone("tone.wav", 0.1), AudioResult::Ok},
        {sounds.Tone("tone.ogg", 0.1), AudioResult::Ok},
        {sounds.Missing(), AudioResult::FileNotOpened},
        {sounds.Garbage("broken.ogg"), AudioResult::FileUnsupported},
    };
    for (const Case& c : cases) {
        // Starts as a non-null dummy that is never dereferenced, so the null check after a failed
        // load proves that CreateSound overwrote the output.
        AudioSound* sound = reinterpret_cast<AudioSound*>(1);
        EXPECT_EQ(system.CreateSound(c.path, false, &sound), c.expected) << c.path;
        EXPECT_EQ(sound != nullptr, c.expected == AudioResult::Ok) << c.path;
    }
}

TEST_F(AudioSystemTest, OneShotEndsAndLoopKeepsPlaying)
{
    // The wait is four times the length of the blip and twice that of the loop, so the loop must
    // have wrapped around to be still playing.
    AudioChannel once, looping;
    ASSERT_EQ(system.PlaySound(blip, group, &once), AudioResult::Ok);
    ASSERT_EQ(system.PlaySound(loop, group, &looping), AudioResult::Ok);
    EXPECT_TRUE(Playing(once));
    Wait(0.4);
    EXPECT_FALSE(Playing(once));
    EXPECT_TRUE(Playing(looping));
}

// A handle is more than a slot number: after the slot is taken again, the old handle has the same
// index as the new one and must still be told apart from it.
TEST_F(AudioSystemTest, StaleHandleFailsSafelyOnEveryCall)
{
    AudioChannel first;
    ASSERT_EQ(system.PlaySound(loop, group, &first), AudioResult::Ok);
    ASSERT_EQ(system.Stop(first), AudioResult::Ok);
    EXPECT_FALSE(Playing(first));

    AudioChannel second;
    ASSERT_EQ(system.PlaySound(loop, group, &second), AudioResult::Ok);
    // Without the reuse the calls below would only hit an idle slot and prove nothing about the
    // new channel.
    ASSERT_EQ(second.index, first.index) << "the stopped channel is reused";
    bool flag = false;
    float volume = 0.0f;
    // The default-constructed handle, which never named a channel, has to be refused in the same
    // way as the outdated one.
    for (AudioChannel stale : {first, AudioChannel{}}) {
        EXPECT_EQ(system.SetVolume(stale, 0.1f), AudioResult::InvalidHandle);
        EXPECT_EQ(system.GetVolume(stale, &volume), AudioResult::InvalidHandle);
        EXPECT_EQ(system.SetPaused(stale, true), AudioResult::InvalidHandle);
        EXPECT_EQ(system.GetPaused(stale, &flag), AudioResult::InvalidHandle);
        EXPECT_EQ(system.IsPlaying(stale, &flag), AudioResult::InvalidHandle);
        EXPECT_EQ(system.Stop(stale), AudioResult::InvalidHandle);
    }
    EXPECT_TRUE(Playing(second)) << "calls on the stale handle leave the new channel alone";
    ASSERT_EQ(system.GetVolume(second, &volume), AudioResult::Ok);
    // Still the starting volume, so the 0.1 sent through the stale handle did not reach the
    // channel sharing its index.
    EXPECT_EQ(volume, 1.0f);
}

TEST_F(AudioSystemTest, VolumesAreClampedAndNanIsRefused)
{
    AudioChannel channel;
    ASSERT_EQ(system.PlaySound(loop, group, &channel), AudioResult::Ok);
    struct Case {
        float set;
        AudioResult result;
        float expected;
    };
    // Row order matters, since each row starts from the volume the previous one left. The NaN row
    // expects 0.4 only because 0.4 was set just before, which shows that a refused value changes
    // nothing. Infinity is not refused like NaN: minus infinity is clamped to 0.
    const Case cases[] = {
        {0.3f, AudioResult::Ok, 0.3f},  {-0.5f, AudioResult::Ok, 0.0f},    {0.6f, AudioResult::Ok, 0.6f},
        {1.5f, AudioResult::Ok, 1.0f},  {0.4f, AudioResult::Ok, 0.4f},     {NAN, AudioResult::InvalidParam, 0.4f},
        {-INFINITY, AudioResult::Ok, 0.0f},
    };
    for (const Case& c : cases) {
        // A value outside the range 0 to 1, so a getter that wrote nothing could not pass as a
        // correct answer.
        float volume = -1.0f;
        EXPECT_EQ(system.SetVolume(channel, c.set), c.result) << c.set;
        ASSERT_EQ(system.GetVolume(channel, &volume), AudioResult::Ok);
        EXPECT_EQ(volume, c.expected) << "channel " << c.set;
        EXPECT_EQ(system.SetVolume(group, c.set), c.result) << c.set;
        ASSERT_EQ(system.GetVolume(group, &volume), AudioResult::Ok);
        EXPECT_EQ(volume, c.expected) << "group " << c.set;
    }
}

// A 0.1 s one-shot only runs out while neither it nor its group is paused.
TEST_F(AudioSystemTest, GroupResumeKeepsChannelOwnPause)
{
    // Channel and group each keep their own pause flag, and sound advances only when both are
    // clear. The three stages cover channel paused alone, group paused alone, and neither.
    AudioChannel channel;
    ASSERT_EQ(system.PlaySound(blip, group, &channel), AudioResult::Ok);
    ASSERT_EQ(system.SetPaused(group, true), AudioResult::Ok);
    ASSERT_EQ(system.SetPaused(channel, true), AudioResult::Ok);
    ASSERT_EQ(system.SetPaused(group, false), AudioResult::Ok);
    Wait(0.4);
    EXPECT_TRUE(Playing(channel)) << "still paused on its own";
    bool paused = false;
    ASSERT_EQ(system.GetPaused(channel, &paused), AudioResult::Ok);
    EXPECT_TRUE(paused);

    // The group is paused before the channel is released, so there is no moment in between in
    // which the blip could run.
    ASSERT_EQ(system.SetPaused(group, true), AudioResult::Ok);
    ASSERT_EQ(system.SetPaused(channel, false), AudioResult::Ok);
    Wait(0.4);
    EXPECT_TRUE(Playing(channel)) << "its group still holds it";

    ASSERT_EQ(system.SetPaused(group, false), AudioResult::Ok);
    Wait(0.4);
    EXPECT_FALSE(Playing(channel)) << "ran out once both pauses were lifted";
}

TEST_F(AudioSystemTest, PlayingIntoPausedGroupWaitsForIt)
{
    ASSERT_EQ(system.SetPaused(group, true), AudioResult::Ok);
    AudioChannel channel;
    ASSERT_EQ(system.PlaySound(blip, group, &channel), AudioResult::Ok);
    Wait(0.4);
    EXPECT_TRUE(Playing(channel));
    ASSERT_EQ(system.SetPaused(group, false), AudioResult::Ok);
    Wait(0.4);
    EXPECT_FALSE(Playing(channel));
}

TEST_F(AudioSystemTest, ReleasingSoundOrGroupStopsItsChannels)
{
    // The three channels separate the two causes: the first loses its sound, the second its group,
    // and the third shares a group with one and a sound with the other but loses neither.
    AudioChannelGroup* other = nullptr;
    ASSERT_EQ(system.CreateChannelGroup(&other), AudioResult::Ok);
    AudioChannel ofSound, ofGroup, kept;
    ASSERT_EQ(system.PlaySound(loop, group, &ofSound), AudioResult::Ok);
    ASSERT_EQ(system.PlaySound(blip, other, &ofGroup), AudioResult::Ok);
    ASSERT_EQ(system.PlaySound(blip, group, &kept), AudioResult::Ok);

    ASSERT_EQ(system.ReleaseSound(loop), AudioResult::Ok);
    ASSERT_EQ(system.ReleaseChannelGroup(other), AudioResult::Ok);
    EXPECT_FALSE(Playing(ofSound));
    EXPECT_FALSE(Playing(ofGroup));
    // Must be asked soon after the start, because this one-shot ends by itself after 0.1 s.
    EXPECT_TRUE(Playing(kept));
    AudioChannel refused;
    // Released pointers serve here only as arguments to be rejected; the system has to recognise
    // them as no longer its own.
    EXPECT_EQ(system.PlaySound(loop, group, &refused), AudioResult::InvalidParam);
    EXPECT_EQ(system.PlaySound(blip, other, &refused), AudioResult::InvalidParam);
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_EQ(system.SetVolume(other, 0.5f), AudioResult::InvalidParam);
}

TEST_F(AudioSystemTest, OffersFiveHundredTwelveChannels)
{
    AudioChannel channel;
    // Loops are used because they never end by themselves, so no slot frees up while the 512 are
    // being filled.
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(system.PlaySound(loop, group, &channel), AudioResult::Ok) << i;
    EXPECT_EQ(system.PlaySound(loop, group, &channel), AudioResult::NoFreeChannel);
    // The variable held the handle of the last successful play, so a failed play must clear it
    // instead of leaving the old handle in place.
    EXPECT_TRUE(channel.IsEmpty());
    ASSERT_EQ(system.Stop(group), AudioResult::Ok);
    EXPECT_EQ(system.PlaySound(loop, group, &channel), AudioResult::Ok);
}

// Runs in the child process, where the returned number tells which check failed; 0 means that they
// passed.
int SilentSystemAnswersEveryCall()
{
    SoundFixture sounds;
    AudioSystem system;
    CHECK_OR_RETURN(system.Open(512) == AudioResult::NoDevice, 2);
    CHECK_OR_RETURN(!system.HasDevice(), 3);
    AudioChannelGroup* group = nullptr;
    AudioSound *loop = nullptr, *blip = nullptr;
    CHECK_OR_RETURN(system.CreateChannelGroup(&group) == AudioResult::Ok, 4);
    CHECK_OR_RETURN(system.CreateSound(sounds.Tone("loop.ogg", 0.1), true, &loop) == AudioResult::Ok, 5);
    CHECK_OR_RETURN(system.CreateSound(sounds.Tone("blip.wav", 0.1), false, &blip) == AudioResult::Ok, 6);
    CHECK_OR_RETURN(system.CreateSound(sounds.Missing(), false, &blip) == AudioResult::FileNotOpened, 7);
    // The failed load above was given the same output pointer, so the blip is created anew before
    // it is played.
    CHECK_OR_RETURN(system.CreateSound(sounds.Tone("blip.wav", 0.1), false, &blip) == AudioResult::Ok, 7);
    AudioChannel looping, once;
    bool playing = false, paused = false;
    float volume = 0.0f;
    // 600 plays exceed the 512 channels, so this passes only if one-shots give their slots back
    // without a device to play them out.
    for (int i = 0; i < 600; ++i)
        CHECK_OR_RETURN(system.PlaySound(blip, group, &once) == AudioResult::Ok, 8);
    // Without a device a one-shot counts as finished at once, while a loop, checked next, counts
    // as playing until it is stopped.
    CHECK_OR_RETURN(system.IsPlaying(once, &playing) == AudioResult::Ok && !playing, 10);
    CHECK_OR_RETURN(system.PlaySound(loop, group, &looping) == AudioResult::Ok, 9);
    CHECK_OR_RETURN(system.IsPlaying(looping, &playing) == AudioResult::Ok && playing, 11);
    CHECK_OR_RETURN(system.SetVolume(looping, 2.0f) == AudioResult::Ok, 12);
    CHECK_OR_RETURN(system.GetVolume(looping, &volume) == AudioResult::Ok && volume == 1.0f, 13);
    CHECK_OR_RETURN(system.SetPaused(group, true) == AudioResult::Ok, 14);
    CHECK_OR_RETURN(system.GetPaused(group, &paused) == AudioResult::Ok && paused, 15);
    CHECK_OR_RETURN(system.Update() == AudioResult::Ok, 16);
    CHECK_OR_RETURN(system.Stop(group) == AudioResult::Ok, 17);
    CHECK_OR_RETURN(system.IsPlaying(looping, &playing) == AudioResult::Ok && !playing, 18);
    CHECK_OR_RETURN(system.ReleaseSound(loop) == AudioResult::Ok, 19);
    return 0;
}

TEST(AudioSystemSilent, WithoutDeviceEveryCallAnswers)
{
    // No backend has this name, so OpenAL Soft finds no device to open. The setting is confined to
    // the new process, and the other tests keep theirs.
    InFreshProcess({{"ALSOFT_DRIVERS", "no-such-backend"}}, SilentSystemAnswersEveryCall);
}

} // namespace
