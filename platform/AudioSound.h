#pragma once

#include "platform/AudioResult.h"

#include <memory>
#include <string>

// A whole sound file decoded into one audio buffer.
class AudioSound {
public:
    // Decodes a WAV or OGG Vorbis file; with upload false the file is only checked (no device).
    static AudioResult Load(const std::string& path, bool looping, bool upload,
                            std::unique_ptr<AudioSound>* sound);
    ~AudioSound();
    AudioSound(const AudioSound&) = delete;
    AudioSound& operator=(const AudioSound&) = delete;

    unsigned Buffer() const { return buffer_; }
    bool Looping() const { return looping_; }

private:
    AudioSound(unsigned buffer, bool looping) : buffer_(buffer), looping_(looping) {}
    unsigned buffer_;
    bool looping_;
};
