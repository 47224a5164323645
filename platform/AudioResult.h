#pragma once

// Outcome of a call into the audio layer; Ok is 0, the rest are failures.
enum class AudioResult : int {
    Ok = 0,
    FileNotOpened = 1,
    FileUnsupported = 2,
    InvalidHandle = 3,
    InvalidParam = 4,
    NoFreeChannel = 5,
    NoDevice = 6,
    LibraryError = 7,
};

// A one-line description of the result, "Unknown error." for codes it does not know.
const char* AudioResultText(AudioResult result);
