#pragma once

#include <cstdint>

class Input;
class KeyboardState;
class Window;

// The engine's input polled from the process's key table and a scripted pad through a window that
// has the focus. Starts with nothing held, the pad connected, the edge gate open and the keyboard as
// the last input device; leaves nothing held and the pad unplugged.
class ScriptedInput {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    static KeyboardState& Keys();
    // The pad's connection and its XInput button word; sticks and triggers back at rest.
    static void SetPad(bool connected, unsigned buttons);
    // One poll of the engine's input.
    void Frame();
    Input& GetInput() { return input_; }

private:
    void Settle();

    Input& input_;
    Window& window_;
};
