#pragma once

#include <string>

class MusicOutput;

// The music a cross-fade drives: the audio of the current scene's "BGMSpeaker" sound component.
// Null, with the reason in missing, when the scene has no such entity or it has no sound component.
MusicOutput* FindSceneMusic(std::string& missing);
