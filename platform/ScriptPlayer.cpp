/*
 * Feeds a recorded list of commands into the same handlers that live input uses. Load takes the
 * ordered list, and ApplyFrame walks it with next_, which only moves forward until the next Load.
 * Two kinds wait to be asked for: dialog answers are queued for TakeDialogAnswer, and shots are
 * looked up by ShotsFor.
 */
#include "platform/ScriptPlayer.h"

#include "platform/InputDevices.h"
#include "platform/WindowEvents.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

void ScriptPlayer::LoadFromEnvironment() {
    const char* path = std::getenv("KESTRUNE_SCRIPT");
    if (path == nullptr || *path == '\0') {
        return;
    }
    std::ifstream file(path);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    if (!file) {
        error = {0, "cannot open the script"};
    } else if (ParseInputScript(file, commands, error)) {
        Load(std::move(commands));
        return;
    }
    std::cerr << path << ":" << error.line << ": " << error.message << std::endl;
    // _Exit skips destructors and does not promise to flush C streams, so pending standard output
    // is written out first.
    std::fflush(stdout);
    std::_Exit(2);
}

void ScriptPlayer::Load(std::vector<ScriptCommand> commands) {
    commands_ = std::move(commands);
    next_ = 0;
    // With -1 here, frame 0 passes the check in ApplyFrame.
    lastFrame_ = -1;
    dialogAnswers_.clear();
}

void ScriptPlayer::ApplyFrame(int frame, WindowEvents& events, InputDevices& devices) {
    if (frame <= lastFrame_) {
        return;
    }
    lastFrame_ = frame;
    // Records of skipped frames are caught up: going from frame 3 to 6 also applies those of 4 and
    // 5, in order.
    while (next_ < commands_.size() && commands_[next_].frame <= frame) {
        Apply(commands_[next_++], events, devices);
    }
}

std::vector<std::string> ScriptPlayer::ShotsFor(int frame) const {
    std::vector<std::string> shots;
    for (const ScriptCommand& command : commands_) {
        // Needs the exact frame, so a shot on a skipped frame is not returned. Nothing is
        // consumed, and asking again gives the same list.
        if (command.frame == frame && command.kind == ScriptCommand::Kind::Shot) {
            shots.push_back(command.text);
        }
    }
    return shots;
}

// Answers come out in script order, but only once ApplyFrame has reached their records; until then
// this returns false and leaves path alone.
bool ScriptPlayer::TakeDialogAnswer(std::string& path) {
    if (dialogAnswers_.empty()) {
        return false;
    }
    path = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    return true;
}

void ScriptPlayer::Apply(const ScriptCommand& command, WindowEvents& events, InputDevices& devices) {
    using Kind = ScriptCommand::Kind;
    GamePadState& pad = devices.GamePad().ScriptedState();
    switch (command.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
        events.OnKey(command.code, command.kind == Kind::KeyDown);
        break;
    case Kind::Move:
        devices.SetCursor(command.x, command.y, true);
        break;
    case Kind::Wheel:
        events.OnWheel(command.x);
        break;
    case Kind::Text:
        events.OnText(command.text);
        break;
    case Kind::Drop:
        events.OnDrop(command.text);
        break;
    case Kind::PadConnect:
        devices.GamePad().SetScriptedConnected(command.code == 1);
        break;
    case Kind::PadButtonDown:
        // The code is a bit position: 3 sets 0x0008 and leaves the other buttons as they were.
        pad.buttons = static_cast<std::uint16_t>(pad.buttons | (1u << command.code));
        break;
    case Kind::PadButtonUp:
        pad.buttons = static_cast<std::uint16_t>(pad.buttons & ~(1u << command.code));
        break;
    case Kind::Stick: {
        // Scales -1..1 to -32767..32767, rounding halves away from zero: 0.5 gives 16384.
        const auto x = static_cast<std::int16_t>(std::lround(command.valueX * 32767.0f));
        const auto y = static_cast<std::int16_t>(std::lround(command.valueY * 32767.0f));
        (command.code == 0 ? pad.thumbLX : pad.thumbRX) = x;
        (command.code == 0 ? pad.thumbLY : pad.thumbRY) = y;
        break;
    }
    case Kind::Trigger:
        (command.code == 0 ? pad.leftTrigger : pad.rightTrigger) =
            static_cast<std::uint8_t>(std::lround(command.valueX * 255.0f));
        break;
    case Kind::Dialog:
        dialogAnswers_.push_back(command.text);
        break;
    case Kind::Shot:
        break;
    case Kind::Quit:
        events.OnClose();
        break;
    }
}
