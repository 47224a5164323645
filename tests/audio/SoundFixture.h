#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Writes small sound files for the audio tests into a scratch folder of their own, which is
// the working directory (the game folder sounds are read from) while the fixture lives.
class SoundFixture {
public:
    SoundFixture();
    ~SoundFixture();

    // A sine tone; ".ogg" names are written as OGG Vorbis.
    std::string Tone(const std::string& name, double seconds, double amplitude = 0.5, double hertz = 440.0) const;
    // A file that no decoder takes.
    std::string Garbage(const std::string& name) const;
    std::string Missing() const { return "missing.wav"; }
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
    std::string previous_;
};

// RMS amplitude of a recorded WAV between two times, measured with sox.
double RecordedRms(const std::string& wavPath, double from, double length);

// Runs body in a fresh copy of the test process started with these environment variables
// set (OpenAL Soft reads its settings once per process); passes when body returns 0.
void InFreshProcess(const std::vector<std::pair<std::string, std::string>>& variables, int (*body)());

// For bodies run by InFreshProcess: report the failed condition and return its code.
#define CHECK_OR_RETURN(condition, code)                                                                   \
    do {                                                                                                   \
        if (!(condition)) {                                                                                \
            std::fprintf(stderr, "failed: %s\n", #condition);                                              \
            return code;                                                                                   \
        }                                                                                                  \
    } while (0)
