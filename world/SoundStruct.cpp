/*
 * Binds each sound entry's values to serializable fields that point at its own members.
 * Constructors register the fields; assignment only refreshes values and caches.
 */
#include "world/SoundStruct.h"

SoundStruct::SoundStruct() { RegisterFields(); }

SoundStruct::SoundStruct(std::string filename, float volume) : filename(std::move(filename)), volume(volume) {
    RegisterFields();
}

SoundStruct::SoundStruct(const SoundStruct& other)
    : Serializable(), filename(other.filename), volume(other.volume) {
    RegisterFields();
    CopyCaches(other);
}

SoundStruct& SoundStruct::operator=(const SoundStruct& other) {
    filename = other.filename;
    volume = other.volume;
    CopyCaches(other);
    return *this;
}

SoundStruct::~SoundStruct() = default;

void SoundStruct::RegisterFields() {
    AddField("Filename", &filename, "");
    AddField("Volume", &volume, "");
}

// Both objects must have registered their fields already, since front() on an empty list is
// undefined.
void SoundStruct::CopyCaches(const SoundStruct& other) {
    GetFields().strings.front().cache = other.GetFields().strings.front().cache;
    GetFields().floats.front().cache = other.GetFields().floats.front().cache;
}
