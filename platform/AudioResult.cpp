/*
 * Turns each result code into a fixed text that the caller must not free. The switch has no
 * default, so a compiler can warn about an enumerator left out; values outside the enum reach the
 * last return.
 */
#include "platform/AudioResult.h"

const char* AudioResultText(AudioResult result)
{
    switch (result) {
    case AudioResult::Ok: return "No errors.";
    case AudioResult::FileNotOpened: return "The file could not be opened.";
    case AudioResult::FileUnsupported: return "The file is not a supported WAV or OGG Vorbis sound.";
    case AudioResult::InvalidHandle: return "The channel handle is stale or invalid.";
    case AudioResult::InvalidParam: return "An invalid parameter was passed.";
    case AudioResult::NoFreeChannel: return "No free channel is left to play the sound.";
    case AudioResult::NoDevice: return "No audio device could be opened; running silent.";
    case AudioResult::LibraryError: return "The audio library reported an error.";
    }
    return "Unknown error.";
}
