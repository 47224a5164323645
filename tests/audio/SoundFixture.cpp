/*
 * Creates a scratch folder, writes test tones into it, measures recordings through sox and runs
 * test bodies in a fresh process. The constructor makes the scratch folder the working directory
 * and the destructor goes back, so the relative names handed out resolve while the fixture lives.
 * Both the working directory and the environment belong to the whole process, so tests that use
 * these helpers cannot share it with parallel ones.
 */
#include "SoundFixture.h"

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

SoundFixture::SoundFixture()
{
    // mkdtemp overwrites the X characters in place, so this string must be writable and afterwards
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-audio-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    dir_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
}

SoundFixture::~SoundFixture()
{
    std::error_code ignored;
    // Leave the folder before deleting it; the error_code overloads keep the destructor from
    // throwing.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(dir_, ignored);
}

std::string SoundFixture::Tone(const std::string& name, double seconds, double amplitude, double hertz) const
{
    const int rate = 44100;
    const bool ogg = name.size() > 4 && name.substr(name.size() - 4) == ".ogg";
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(name.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    // The frame count is cut to a whole number: 0.5 seconds gives 22050 samples.
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * hertz * i / rate));
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return name;
}

std::string SoundFixture::Garbage(const std::string& name) const
{
    std::ofstream(name) << "this is not a sound file, only some text to fool a decoder";
    return name;
}

double RecordedRms(const std::string& wavPath, double from, double length)
{
    // The stat effect prints to stderr, which 2>&1 brings into the pipe.
    const std::string command = "sox '" + wavPath + "' -n trim " + std::to_string(from) + " " +
                                std::to_string(length) + " remix - stat 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1.0;
    char line[256];
    // Stays -1.0 when no line matches, so a failed measurement cannot pass for silence.
    double rms = -1.0;
    while (fgets(line, sizeof line, pipe))
        if (std::sscanf(line, "RMS amplitude: %lf", &rms) == 1)
            break;
    pclose(pipe);
    return rms;
}

void InFreshProcess(const std::vector<std::pair<std::string, std::string>>& variables, int (*body)())
{
    // The threadsafe style starts the test binary again, so the child reads the variables set
    // below at its own start-up.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    std::vector<std::optional<std::string>> saved;
    for (const auto& [name, value] : variables) {
        const char* previous = std::getenv(name.c_str());
        saved.push_back(previous ? std::optional<std::string>(previous) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    EXPECT_EXIT(std::exit(body()), testing::ExitedWithCode(0), "");
    for (size_t i = 0; i < variables.size(); ++i) {
        if (saved[i])
            setenv(variables[i].first.c_str(), saved[i]->c_str(), 1);
        else
            unsetenv(variables[i].first.c_str());
    }
}
