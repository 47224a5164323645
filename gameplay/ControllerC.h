#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "world/Component.h"

class Input;

// The player's eight actions bound by name to keys, mouse buttons and gamepad buttons; also the
// gamepad sticks and the cursor. Held is seen in every fixed step, pressed and released only in
// the first fixed step of a frame (the edge gate of Input).
class ControllerC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Controller;
    // Actions; the first four are also the stick directions.
    enum Action : int { Up = 0, Down, Left, Right, Interact, Interact2, LeftClick, RightClick };
    static constexpr int kActionCount = 8;
    // Binding test modes.
    enum Mode : int { Pressed = 0, Released = 1, Held = 2 };
    static constexpr float kRightStickThreshold = 0.1f;
    static constexpr float kStickRange = 32768.0f;

    ControllerC();
    ~ControllerC() override;

    // Turns the binding names into key codes and button numbers.
    void Initialize() override;
    void Update(float dt) override;

    // LeftClick reads as not held while the mouse is over a GUI window.
    bool IsHeld(int action) const;
    bool IsHeldIgnoringGui(int action) const;
    bool IsReleased(int action) const;
    bool IsLeftStick(int direction) const;
    bool IsRightStick(int direction) const;
    bool IsRightStickMoved() const;
    // -1..1 per axis.
    Vector2D GetRightStick() const;
    Vector2D GetCursorWorldPosition() const;
    bool IsConnected() const { return connected_; }

    // A button of the action in the given mode; counts only when the pad answers a poll now.
    // The first that counts marks the gamepad as the last input device.
    bool CheckGamePad(int mode, int action) const;
    // A key of the action in the given mode; the first that counts marks the keyboard as the last
    // input device.
    bool CheckKeys(int mode, int action) const;

    float Joystick_Threshold = 0.5f;

private:
    struct Binding {
        std::vector<std::string> keyNames;
        std::vector<std::string> padNames;
        std::vector<int> keys;
        std::vector<int> buttons;
    };

    static bool IsAction(int action) { return action >= 0 && action < kActionCount; }
    Vector2D LeftStick() const;

    Input* input_ = nullptr;
    bool connected_ = false;
    std::array<Binding, kActionCount> bindings_;
};
