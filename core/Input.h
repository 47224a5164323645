#pragma once

#include "core/GamePadXbox.h"
#include "core/Vector2D.h"

class InputView;
class Window;

// Keyboard, mouse and controller 0, polled once per frame while the window
// has focus. Per virtual key 0..254: held (down at this poll), released (went
// up this frame) and triggered (went down or up this frame). Triggered and
// released, and pad button edges, read as false while the edge gate is closed;
// the fixed-step loops open it for the first step of a frame only.
class Input {
public:
    static constexpr int KeyCount = 255;
    static constexpr float HideDelay = 3.0f;

    // Once per frame, after KeyEventDispatcher::Poll; deltaTime is the game's
    // (0 while paused).
    void Update(const Window& window, float deltaTime);

    bool IsKeyHeld(int key) const;
    bool IsKeyTriggered(int key) const;
    bool IsKeyReleased(int key) const;
    // Alt (164/165) or Ctrl (162/163) held and key released this frame; a held
    // modifier marks the keyboard as the last input device.
    bool IsAltComboReleased(int key);
    bool IsCtrlComboReleased(int key);

    bool IsEdgeGateOpen() const { return edgeGate_; }
    void SetEdgeGate(bool open) { edgeGate_ = open; }

    // Whether prompts name gamepad buttons: set by gamepad bindings, cleared by
    // keyboard and mouse ones.
    bool LastInputWasGamePad() const { return lastInputWasGamePad_; }
    void SetLastInputWasGamePad(bool gamePad) { lastInputWasGamePad_ = gamePad; }

    // Button byte b (0..15) of the pad: pressed and released follow the edge gate.
    bool IsPadButtonHeld(int button) const;
    bool IsPadButtonPressed(int button) const;
    bool IsPadButtonReleased(int button) const;
    const GamePadXbox& GetGamePad() const { return pad_; }
    // Asks the controller again; true when it answers.
    bool IsGamePadConnected();

    // Cursor normalised to the 16:9 letterbox (-1..1, y up) and to the whole client area.
    Vector2D GetCursorPosition() const { return cursor_; }
    Vector2D GetClientCursorPosition() const { return clientCursor_; }
    Vector2D GetCursorWorldPosition() const;
    // The cursor moved on the screen at this frame's poll.
    bool CursorMoved() const { return cursorMoved_; }
    // 0 left, 1 right, 2 middle.
    bool IsMouseButtonHeld(int button) const;
    float GetMouseWheel() const { return wheel_; }
    void AddMouseWheel(int steps) { wheel_ += static_cast<float>(steps); }
    bool IsGuiHovered() const;
    void SetCursorVisible(bool visible);

    // The renderer's side of cursor mapping; none maps screen to world unchanged.
    void SetView(InputView* view) { view_ = view; }

private:
    void PollCursor(const Window& window);
    void HideIdleCursor(float deltaTime);
    void PollKeys();
    void ClearEdges();
    void PollGamePad();
    bool KeyIndexOk(int key) const { return key >= 0 && key < KeyCount; }

    Vector2D cursor_;
    Vector2D clientCursor_;
    bool cursorMoved_ = false;
    float wheel_ = 0.0f;
    unsigned char held_[KeyCount]{};
    unsigned char released_[KeyCount]{};
    unsigned char triggered_[KeyCount]{};
    GamePadXbox pad_;
    bool previousConnected_ = false;
    bool connected_ = false;
    bool edgeGate_ = true;
    bool lastInputWasGamePad_ = false;
    float idleTime_ = 0.0f;
    Vector2D lastWorldCursor_;
    InputView* view_ = nullptr;
};
