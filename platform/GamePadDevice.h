#pragma once

#include "platform/GamePadState.h"

// Controller 0 through SDL's game-controller interface, or a scripted pad.
// Once a script has switched the pad on or off, the scripted state is the
// only one reported.
class GamePadDevice {
public:
    GamePadDevice() = default;
    GamePadDevice(const GamePadDevice&) = delete;
    GamePadDevice& operator=(const GamePadDevice&) = delete;
    ~GamePadDevice();

    // Fills state and returns true when a controller answers; a missing
    // controller leaves state zeroed and returns false.
    bool Read(GamePadState& state);

    // Stops both rumble motors and closes the controller.
    void Close();

    // Device notifications from the window's event pump.
    void OnDeviceAdded();
    void OnDeviceRemoved(int instanceId);

    // Scripted pad: switching it on or off takes the pad over for the rest of the run.
    void SetScriptedConnected(bool connected);
    GamePadState& ScriptedState() { return scripted_; }

private:
    void* controller_ = nullptr;
    bool scriptMode_ = false;
    bool scriptConnected_ = false;
    GamePadState scripted_;
};
