#pragma once

#include "platform/InputScript.h"

#include <deque>
#include <string>
#include <vector>

class InputDevices;
class WindowEvents;

// Plays an input script: each frame's records reach the same tables and
// window events as real input does.
class ScriptPlayer {
public:
    // Reads the script named by KESTRUNE_SCRIPT, if any. A malformed script is
    // reported with its line number on standard error and ends the process with 2.
    void LoadFromEnvironment();
    void Load(std::vector<ScriptCommand> commands);

    // Applies the records of this frame; later calls for the same frame do nothing.
    void ApplyFrame(int frame, WindowEvents& events, InputDevices& devices);

    // Screenshot files due after this frame's draw.
    std::vector<std::string> ShotsFor(int frame) const;

    // The next scripted file-dialog answer, taken off the queue.
    bool TakeDialogAnswer(std::string& path);

private:
    void Apply(const ScriptCommand& command, WindowEvents& events, InputDevices& devices);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    int lastFrame_ = -1;
    std::deque<std::string> dialogAnswers_;
};
