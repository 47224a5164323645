#pragma once

#include "world/AnimSyncEntry.h"
#include "world/Component.h"
#include "world/SoundStruct.h"

#include <vector>

class Audio;
class FrameSoundReceiver;

// An entity's sounds: music, effects and looping effects loaded into the engine's audio
// system and played by index. It can start the level's music (at once or as a cross-fade),
// start a loop, and scale its sounds by the distance to the player.
class SoundC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Sound;
    static constexpr float kCrossFadeDuration = 1.25f;

    SoundC();
    ~SoundC() override;

    void Initialize() override;
    void Update(float dt) override;

    void PlaySFX(int index);
    void PlayLSFX(int index, bool immediate);
    void StopLSFX(int index);
    void StopSounds(bool loopingOnly);
    // Index -1 gives the group volume; a track that is not playing gives its own Volume.
    float GetBGMVolume(int index);
    float GetLSFXVolume(int index);
    void SetBGMVolume(int index, float volume);
    void SetLSFXVolume(int index, float volume);
    void SetDistanceLimit(bool on, float distance);

    void Stop_BGM();
    void Play_BGM(int index);
    void Play_LSFX(int index);
    void Stop_LSFX(int index);

    Audio* GetAudio() const { return audio_; }
    // The one-shot effects list ("SFXs").
    std::vector<SoundStruct>& SFXs() { return sfxs_; }

private:
    void StartMusic(const std::string& name);
    void ForceMusicSwitch();
    // The distance to the player, or false when this space has none.
    bool PlayerDistance(float* distance) const;
    float DistanceScale(float distance) const;
    void StartLoop(int index);
    // The group's volume for index -1, else the entry's playing volume or its own Volume.
    float EntryVolume(const std::vector<SoundStruct>& list, int index, float (Audio::*volumeOf)(const std::string&));

    Audio* audio_;
    std::vector<SoundStruct> bgms_;
    std::vector<SoundStruct> sfxs_;
    std::vector<SoundStruct> loopingSfxs_;
    bool startBGM_ = false;
    bool startLSFX_ = false;
    bool distanceLimit_ = false;
    bool animSyncMode_ = false;
    float distance_ = 0.0f;
    float countdownLength_ = 20.0f;
    float countdown_ = 0.0f;
    int startBGMId_ = 0;
    int startLSFXId_ = 0;
    std::vector<int> inRange_;
    std::vector<AnimSyncEntry> animSync_;
    FrameSoundReceiver* animator_ = nullptr;
};
