#pragma once

#include "platform/AudioChannel.h"
#include "platform/AudioChannelGroup.h"
#include "platform/AudioResult.h"
#include "platform/AudioSound.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Plays decoded sounds on audio sources, grouped in channel groups. Volumes and pauses
// compose in software: a channel sounds at channel volume x group volume and is paused
// while either it or its group is paused. Without an audio device every call still
// answers as if it played, silently. Systems share one process-wide device.
class AudioSystem {
public:
    AudioSystem() = default;
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Opens (or joins) the device with room for maxChannels sources; NoDevice means silent.
    AudioResult Open(int maxChannels);
    // Stops everything, frees sounds, groups and sources and leaves the device.
    AudioResult Close();
    bool HasDevice() const { return device_; }
    AudioResult Update();

    AudioResult CreateSound(const std::string& path, bool looping, AudioSound** sound);
    // Stops the channels playing the sound, then frees it.
    AudioResult ReleaseSound(AudioSound* sound);
    AudioResult CreateChannelGroup(AudioChannelGroup** group);
    // Stops the group's channels, then frees it.
    AudioResult ReleaseChannelGroup(AudioChannelGroup* group);
    // Starts the sound unpaused in the group (it still waits while the group is paused).
    AudioResult PlaySound(AudioSound* sound, AudioChannelGroup* group, AudioChannel* channel);

    // Volumes are clamped to [0, 1]; NaN is refused with InvalidParam and the old volume kept.
    AudioResult SetVolume(AudioChannel channel, float volume);
    AudioResult GetVolume(AudioChannel channel, float* volume) const;
    AudioResult SetPaused(AudioChannel channel, bool paused);
    AudioResult GetPaused(AudioChannel channel, bool* paused) const;
    AudioResult Stop(AudioChannel channel);
    // A paused channel counts as playing; one that ended or was stopped does not.
    AudioResult IsPlaying(AudioChannel channel, bool* playing);

    AudioResult SetVolume(AudioChannelGroup* group, float volume);
    AudioResult GetVolume(const AudioChannelGroup* group, float* volume) const;
    AudioResult SetPaused(AudioChannelGroup* group, bool paused);
    AudioResult GetPaused(const AudioChannelGroup* group, bool* paused) const;
    AudioResult Stop(AudioChannelGroup* group);

private:
    struct Slot {
        unsigned source = 0;
        std::uint32_t generation = 0;
        bool live = false;
        bool paused = false;
        float volume = 1.0f;
        AudioSound* sound = nullptr;
        AudioChannelGroup* group = nullptr;
    };

    Slot* Find(AudioChannel channel);
    const Slot* Find(AudioChannel channel) const;
    bool Owns(const AudioChannelGroup* group) const;
    bool Owns(const AudioSound* sound) const;
    Slot* FreeSlot();
    bool Live(Slot& slot);
    void Apply(Slot& slot);
    void Halt(Slot& slot);
    template <class Pred> void HaltWhere(Pred pred);
    static AudioResult ClampVolume(float volume, float* clamped);

    bool open_ = false;
    bool device_ = false;
    int maxChannels_ = 0;
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<AudioSound>> sounds_;
    std::vector<std::unique_ptr<AudioChannelGroup>> groups_;
};
