#pragma once

#include <string>

// The music group a cross-fade drives (the level's background-music speaker).
class MusicOutput {
public:
    virtual ~MusicOutput() = default;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    // Plays the track and makes it the current music.
    virtual void PlayMusic(const std::string& track) = 0;
};
