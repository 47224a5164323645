#pragma once

#include <string>

// Writes small sound files for the audio tests into a scratch folder of their own.
class SoundFixture {
public:
    SoundFixture();
    ~SoundFixture();

    // A sine tone at full amplitude × amplitude; ".ogg" names are written as OGG Vorbis.
    std::string Tone(const std::string& name, double seconds, double amplitude = 0.5) const;
    // A file that no decoder takes.
    std::string Garbage(const std::string& name) const;
    std::string Missing() const { return dir_ + "/missing.wav"; }
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
};

// RMS amplitude of a recorded WAV between two times, measured with sox.
double RecordedRms(const std::string& wavPath, double from, double length);
