#pragma once

#include <string>

#include "world/Serializable.h"

// One sound entry of a component: a file and its volume.
struct SoundStruct : Serializable {
    SoundStruct();
    SoundStruct(std::string filename, float volume);
    // Copies values and caches into freshly registered fields, so that the copy (also one made
    // while a list of entries grows) reads and writes its own members.
    SoundStruct(const SoundStruct& other);
    SoundStruct& operator=(const SoundStruct& other);
    ~SoundStruct() override;

    std::string filename;
    float volume = 1.0f;

private:
    void RegisterFields();
    void CopyCaches(const SoundStruct& other);
};
