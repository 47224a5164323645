#pragma once

#include <string>

#include "core/MusicOutput.h"

class Audio;

// The music group a cross-fade drives, over the engine's audio.
class SceneMusic : public MusicOutput {
public:
    explicit SceneMusic(Audio& audio) : audio_(audio) {}

    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void PlayMusic(const std::string& track) override;

    // This output when the current scene has an entity "BGMSpeaker" with a sound component; null,
    // with the reason in missing, when it has not.
    MusicOutput* FindInScene(std::string& missing);

private:
    Audio& audio_;
};
