#pragma once

#include <istream>
#include <string>
#include <vector>

// One record of an input script: at `frame`, do `kind` with its arguments.
struct ScriptCommand {
    enum class Kind {
        KeyDown,
        KeyUp,
        Move,
        Wheel,
        Text,
        Drop,
        PadConnect,
        PadButtonDown,
        PadButtonUp,
        Stick,
        Trigger,
        Dialog,
        Shot,
        Quit,
    };

    int frame = 0;
    Kind kind = Kind::Quit;
    int code = 0;    // virtual key, pad button bit, 0/1 for left/right stick or trigger, 1/0 for pad on/off
    int x = 0;       // move: client pixels; wheel: steps
    int y = 0;
    float valueX = 0.0f;  // stick x or trigger value
    float valueY = 0.0f;  // stick y
    std::string text;     // text, drop, dialog and shot argument
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses a script: one "<frame> <command> [args]" record a line, "#" starts a
// comment. "tap" becomes a down now and an up two frames later. The commands
// come out ordered by frame, in script order within a frame. On the first
// malformed line returns false with its line number.
bool ParseInputScript(std::istream& in, std::vector<ScriptCommand>& commands, ScriptError& error);
