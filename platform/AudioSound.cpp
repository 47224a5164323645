/*
 * Reads a mono or stereo sound file whole into 16-bit samples with libsndfile and hands them to an
 * OpenAL buffer, which the AudioSound deletes with itself. `*sound` is set only on success.
 */
#include "platform/AudioSound.h"

#include <AL/al.h>
#include <sndfile.h>

#include <vector>

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

AudioResult AudioSound::Load(const std::string& path, bool looping, bool upload,
                             std::unique_ptr<AudioSound>* sound)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    // A failed open leaves no handle to ask, so the error is fetched with null.
    if (!file)
        return sf_error(nullptr) == SF_ERR_SYSTEM ? AudioResult::FileNotOpened : AudioResult::FileUnsupported;
    if ((info.channels != 1 && info.channels != 2) || info.frames <= 0 || info.samplerate <= 0)
        return AudioResult::FileUnsupported;
    // Without upload the file is still opened and checked, but the sound gets buffer 0, which the
    // destructor leaves alone.
    if (!upload) {
        sound->reset(new AudioSound(0, looping));
        return AudioResult::Ok;
    }
    std::vector<short> samples(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t frames = sf_readf_short(file.get(), samples.data(), info.frames);
    if (frames <= 0)
        return AudioResult::FileUnsupported;

    // Clears an error left by earlier calls, which would otherwise be blamed on alGenBuffers.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR)
        return AudioResult::LibraryError;
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(frames * info.channels * sizeof(short)), info.samplerate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return AudioResult::LibraryError;
    }
    sound->reset(new AudioSound(buffer, looping));
    return AudioResult::Ok;
}

AudioSound::~AudioSound()
{
    if (buffer_ != 0)
        alDeleteBuffers(1, &buffer_);
}
