#pragma once

#include "core/MusicOutput.h"
#include "platform/AudioSystem.h"

#include <map>
#include <string>
#include <vector>

struct SoundStruct;

// The engine's sound player: music (BGM), effects (SFX) and looping effects (LSFX), each a
// channel group whose sounds are addressed by the file name they were loaded from. Names
// that are not loaded are ignored. Files are game paths; layer failures are printed on
// standard output.
class Audio final : public MusicOutput {
public:
    Audio();
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Creates the three groups; with a parent this becomes that system's child.
    void Init(Audio* parent = nullptr);
    Audio* GetChild() const { return child_; }

    void LoadSounds(const std::vector<SoundStruct>& sfx, const std::vector<SoundStruct>& lsfx,
                    const std::vector<SoundStruct>& bgm);
    void LoadBGM(const std::vector<SoundStruct>& list);
    void LoadLSFX(const std::vector<SoundStruct>& list);
    void LoadSFX(const std::vector<SoundStruct>& list);

    // Each play starts at the volume the name was loaded with.
    void PlayBGM(const std::string& name);
    void PlayLSFX(const std::string& name);
    void PlaySFX(const std::string& name);

    void StopBGM();
    void StopAllSFX();
    // An empty name stops the whole looping group, a name every channel playing it.
    void StopLSFX(const std::string& name);
    void PauseLSFX(const std::string& name, bool paused);
    void PauseAll();
    void ResumeAll();

    // An empty name addresses the group, a name every playing channel of it.
    void SetBGMVolume(float volume, const std::string& name = "");
    void SetSFXVolume(float volume, const std::string& name = "");
    void SetLSFXVolume(float volume, const std::string& name = "");
    // An empty name gives the group volume, a name its latest playing channel's (0 when none).
    float GetBGMVolume(const std::string& name = "");
    float GetSFXVolume(const std::string& name = "");
    float GetLSFXVolume(const std::string& name = "");

    // Stops the effects and plays one file in the effect group at the given group volume.
    void PlayFileOnce(const std::string& path, float volume);

    void UnloadSFX();
    void UnloadLSFX();
    void UnloadOneShots();
    void UnloadAll();

    // Once per frame: pauses everything while the window lacks focus and resumes after.
    void Update(bool windowHasFocus);

    const std::string& GetCurrentBGM() const { return currentBGM_; }
    void SetCurrentBGM(const std::string& name) { currentBGM_ = name; }

    // The music as the cross-fade drives it: the group volume, and switching the current track.
    void SetMusicVolume(float volume) override { SetBGMVolume(volume); }
    void StopMusic() override { StopBGM(); }
    void PlayMusic(const std::string& track) override;

private:
    struct SoundEntry {
        AudioSound* sound = nullptr;
        std::vector<AudioChannel> channels;
        float volume = 1.0f;
    };
    struct SoundGroup {
        AudioChannelGroup* group = nullptr;
        std::map<std::string, SoundEntry> entries;
        bool looping = false;
    };

    // Decodes a game file; a path leaving the game folder is logged and gives no sound.
    AudioSound* CreateSound(const std::string& name, bool looping);
    void Load(SoundGroup& group, const std::vector<SoundStruct>& list);
    void Play(SoundGroup& group, const std::string& name);
    void SetVolume(SoundGroup& group, float volume, const std::string& name);
    float GetVolume(SoundGroup& group, const std::string& name);
    void StopGroup(SoundGroup& group);
    void SetGroupsPaused(bool paused);
    void Unload(SoundGroup& group);
    // The entry's channels that still play, dropping the ones that ended.
    std::vector<AudioChannel>& Playing(SoundEntry& entry);
    SoundEntry* Find(SoundGroup& group, const std::string& name);

    AudioSystem system_;
    SoundGroup bgm_;
    SoundGroup sfx_;
    SoundGroup lsfx_;
    std::vector<AudioSound*> oneShots_;
    std::vector<AudioChannel> tracked_;
    bool paused_ = false;
    bool focusPaused_ = false;
    Audio* child_ = nullptr;
    Audio* parent_ = nullptr;
    std::string currentBGM_;
};
