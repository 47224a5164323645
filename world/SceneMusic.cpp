#include "world/SceneMusic.h"

#include "audio/Audio.h"
#include "world/Entity.h"
#include "world/SceneLoader.h"

void SceneMusic::SetMusicVolume(float volume) { audio_.SetBGMVolume(volume); }

void SceneMusic::StopMusic() { audio_.StopBGM(); }

void SceneMusic::PlayMusic(const std::string& track) {
    audio_.PlayBGM(track);
    audio_.SetCurrentBGM(track);
}

MusicOutput* SceneMusic::FindInScene(std::string& missing) {
    SceneLoader* scene = SceneLoader::Current();
    Entity* speaker = scene != nullptr ? scene->FindEntity("BGMSpeaker", false) : nullptr;
    if (speaker == nullptr) {
        missing = "BGMSpeaker not found!";
        return nullptr;
    }
    if (speaker->GetComponent(ComponentTypes::Sound) == nullptr) {
        missing = "SoundC component not found!";
        return nullptr;
    }
    return this;
}
