/*
 * Looks up the music output of the current scene step by step and, at the first step that fails,
 * writes the reason to missing and returns null.
 */
#include "world/SceneMusic.h"

#include "audio/Audio.h"
#include "audio/SoundC.h"
#include "world/Entity.h"
#include "world/SceneLoader.h"

MusicOutput* FindSceneMusic(std::string& missing) {
    SceneLoader* scene = SceneLoader::Current();
    // Having no scene is reported the same way as having no speaker.
    Entity* speaker = scene != nullptr ? scene->FindEntity("BGMSpeaker", false) : nullptr;
    if (speaker == nullptr) {
        missing = "BGMSpeaker not found!";
        return nullptr;
    }
    SoundC* sound = speaker->GetComponent<SoundC>();
    if (sound == nullptr || sound->GetAudio() == nullptr) {
        missing = "SoundC component not found!";
        return nullptr;
    }
    return sound->GetAudio();
}
