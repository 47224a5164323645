/*
 * Keeps one SDL game controller open and translates its state to the XInput layout, or reports a
 * scripted state instead. OnDeviceAdded opens the first controller SDL recognises, OnDeviceRemoved
 * drops it and looks for another, and Read polls the one that is open. Once SetScriptedConnected
 * has been called, Read no longer consults the real controller.
 */
#include "platform/GamePadDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace {

struct ButtonBit {
    SDL_GameControllerButton button;
    int bit;
};

constexpr ButtonBit kButtonBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamePadBit::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamePadBit::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamePadBit::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamePadBit::DPadRight},
    {SDL_CONTROLLER_BUTTON_START, GamePadBit::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamePadBit::Back},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamePadBit::LeftThumb},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamePadBit::RightThumb},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamePadBit::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamePadBit::RightShoulder},
    {SDL_CONTROLLER_BUTTON_A, GamePadBit::A},
    {SDL_CONTROLLER_BUTTON_B, GamePadBit::B},
    {SDL_CONTROLLER_BUTTON_X, GamePadBit::X},
    {SDL_CONTROLLER_BUTTON_Y, GamePadBit::Y},
};

// The header stores the handle as void*, so it needs no SDL include.
SDL_GameController* AsController(void* handle) { return static_cast<SDL_GameController*>(handle); }

// SDL's y axes grow downwards; XInput's grow upwards.
std::int16_t Upwards(Sint16 value) { return static_cast<std::int16_t>(std::min(32767, -static_cast<int>(value))); }

// Negative values become 0. Multiplying before dividing keeps the precision: 16384 gives 127 and
// 32767 gives 255.
std::uint8_t TriggerByte(Sint16 value) { return static_cast<std::uint8_t>(std::max(0, static_cast<int>(value)) * 255 / 32767); }

} // namespace

GamePadDevice::~GamePadDevice() { Close(); }

void GamePadDevice::Close() {
    if (controller_ != nullptr) {
        SDL_GameControllerRumble(AsController(controller_), 0, 0, 0);
        SDL_GameControllerClose(AsController(controller_));
        // Makes Close repeatable, which the destructor relies on after an explicit Close.
        controller_ = nullptr;
    }
}

void GamePadDevice::OnDeviceAdded() {
    // A controller already in use is kept when another is plugged in.
    if (controller_ != nullptr || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            controller_ = SDL_GameControllerOpen(i);
            return;
        }
    }
}

void GamePadDevice::OnDeviceRemoved(int instanceId) {
    if (controller_ == nullptr) {
        return;
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(AsController(controller_));
    // Removal is reported by instance id, which is not the device index used for opening; other
    // devices' removals are ignored.
    if (SDL_JoystickInstanceID(joystick) == instanceId) {
        SDL_GameControllerClose(AsController(controller_));
        controller_ = nullptr;
        // Falls back to another controller that is still connected, if there is one.
        OnDeviceAdded();
    }
}

void GamePadDevice::SetScriptedConnected(bool connected) {
    scriptMode_ = true;
    scriptConnected_ = connected;
}

bool GamePadDevice::Read(GamePadState& state) {
    state = GamePadState{};
    if (scriptMode_) {
        if (scriptConnected_) {
            state = scripted_;
        }
        return scriptConnected_;
    }
    SDL_GameController* controller = AsController(controller_);
    // Also covers a controller that was unplugged before its removal notice was handled.
    if (controller == nullptr || !SDL_GameControllerGetAttached(controller)) {
        return false;
    }
    for (const ButtonBit& entry : kButtonBits) {
        if (SDL_GameControllerGetButton(controller, entry.button)) {
            // Button A, bit 12, sets 0x1000.
            state.buttons = static_cast<std::uint16_t>(state.buttons | (1u << entry.bit));
        }
    }
    state.leftTrigger = TriggerByte(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    state.rightTrigger = TriggerByte(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    state.thumbLX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    state.thumbLY = Upwards(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    state.thumbRX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX);
    state.thumbRY = Upwards(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY));
    return true;
}
