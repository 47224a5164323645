/*
 * Polls cursor, keyboard and controller, and answers questions about held and changed inputs.
 * Update goes from cursor to keys to pad, and stops early when the window lacks focus or the view
 * is loading textures. Keys store their edges as flags, while pad edges come from comparing
 * current and previous bytes. Edge queries also depend on edgeGate_; held queries ignore it.
 */
#include "core/Input.h"

#include "core/InputView.h"
#include "core/Model.h"
#include "core/Window.h"
#include "platform/InputDevices.h"
#include "platform/VirtualKeyTable.h"

#include <imgui.h>

void Input::Update(const Window& window, float deltaTime) {
    if (!window.HasFocus()) {
        return;
    }
    PollCursor(window);
    HideIdleCursor(deltaTime);
    if (view_ != nullptr && view_->IsTextureLoading()) {
        // Polling waits for the load; last frame's edges must not repeat meanwhile.
        ClearEdges();
        return;
    }
    PollKeys();
    PollGamePad();
}

void Input::PollCursor(const Window& window) {
    // Cleared first, so both early returns below report no movement.
    cursorMoved_ = false;
    int x = 0;
    int y = 0;
    if (!window.GetCursorClientPixels(x, y)) {
        return;
    }
    const float cx = static_cast<float>(x);
    const float cy = static_cast<float>(y);
    const float left = static_cast<float>(window.GetLetterboxX());
    const float top = static_cast<float>(window.GetLetterboxY());
    const float width = static_cast<float>(window.GetWidth());
    const float height = static_cast<float>(window.GetHeight());
    // A minimised window has no area to map onto.
    if (width - 2.0f * left <= 0.0f || height - 2.0f * top <= 0.0f) {
        return;
    }
    const Vector2D previous = cursor_;
    // Maps the area between the letterbox bars to -1..1, with y pointing up. For width 1000 and
    // left 100, cx 100 gives -1, 500 gives 0 and 900 gives 1; over the left bar, cx 0 gives -1.25.
    cursor_ = Vector2D((cx - left) / ((width - 2.0f * left) * 0.5f) - 1.0f,
                       1.0f - (cy - top) / ((height - 2.0f * top) * 0.5f));
    cursorMoved_ = cursor_ != previous;
    // The same mapping over the whole client area, bars included: cx 100 of 1000 gives -0.8.
    clientCursor_ = Vector2D(cx / (width * 0.5f) - 1.0f, 1.0f - cy / (height * 0.5f));
}

void Input::HideIdleCursor(float deltaTime) {
    const Vector2D world = GetCursorWorldPosition();
    // World positions are compared, so a change in the view's mapping shows the cursor again even
    // if the mouse rests.
    if (world != lastWorldCursor_) {
        SetCursorVisible(true);
        idleTime_ = 0.0f;
    } else {
        idleTime_ += deltaTime;
        if (idleTime_ > HideDelay) {
            SetCursorVisible(false);
            // Counting starts anew, so a resting cursor is hidden again after each further
            // HideDelay.
            idleTime_ = 0.0f;
        }
    }
    lastWorldCursor_ = world;
}

void Input::PollKeys() {
    const KeyboardState& keys = InputDevices::Instance().Keys();
    for (int key = 0; key < KeyCount; ++key) {
        // Read before held_ is overwritten, since both edges need the old value.
        const bool wasHeld = held_[key] != 0;
        const bool down = keys.IsDown(key);
        held_[key] = down;
        released_[key] = wasHeld && !down;
        // Set on a change in either direction: going down sets this alone, going up sets released_
        // as well.
        triggered_[key] = wasHeld != down;
    }
}

void Input::ClearEdges() {
    for (int key = 0; key < KeyCount; ++key) {
        released_[key] = 0;
        triggered_[key] = 0;
    }
    pad_.ClearEdges();
}

void Input::PollGamePad() {
    previousConnected_ = connected_;
    GamePadState polled;
    connected_ = InputDevices::Instance().GamePad().Read(polled);
    if (connected_) {
        pad_.Update(polled);
    }
    // Only a change is reported, so one plugging in gives one message and not one per poll.
    if (connected_ != previousConnected_) {
        const char* text = connected_ ? "A controller has been plugged in!" : "A controller has been removed!";
        Model::Instance()->PostFloatingText(text);
        Model::Instance()->GetLogger().Log(true, 3, text);
    }
}

bool Input::IsKeyHeld(int key) const { return KeyIndexOk(key) && held_[key] != 0; }

bool Input::IsKeyTriggered(int key) const { return edgeGate_ && KeyIndexOk(key) && triggered_[key] != 0; }

bool Input::IsKeyReleased(int key) const { return edgeGate_ && KeyIndexOk(key) && released_[key] != 0; }

bool Input::IsAltComboReleased(int key) {
    // The modifier must still be down when the key comes up; letting go of Alt first gives no
    // combo.
    if (!IsKeyHeld(VirtualKey::LeftAlt) && !IsKeyHeld(VirtualKey::RightAlt)) {
        return false;
    }
    // Set as soon as Alt is held, even if key itself was not released.
    lastInputWasGamePad_ = false;
    return IsKeyReleased(key);
}

bool Input::IsCtrlComboReleased(int key) {
    if (!IsKeyHeld(VirtualKey::LeftControl) && !IsKeyHeld(VirtualKey::RightControl)) {
        return false;
    }
    lastInputWasGamePad_ = false;
    return IsKeyReleased(key);
}

bool Input::IsPadButtonHeld(int button) const {
    // Needs both bytes set: 0 then 1 is pressed, 1 then 1 is held, 1 then 0 is released. IsKeyHeld
    // differs, being true from the first poll of a press.
    return button >= 0 && button < GamePadXbox::ButtonCount && pad_.previousButtons[button] && pad_.buttons[button];
}

bool Input::IsPadButtonPressed(int button) const {
    return edgeGate_ && button >= 0 && button < GamePadXbox::ButtonCount && !pad_.previousButtons[button] &&
           pad_.buttons[button];
}

bool Input::IsPadButtonReleased(int button) const {
    return edgeGate_ && button >= 0 && button < GamePadXbox::ButtonCount && pad_.previousButtons[button] &&
           !pad_.buttons[button];
}

bool Input::IsGamePadConnected() {
    GamePadState polled;
    // Asks the device afresh and leaves connected_ and the decoded pad as they are.
    return InputDevices::Instance().GamePad().Read(polled);
}

// Without a view the -1..1 cursor position is returned unchanged.
Vector2D Input::GetCursorWorldPosition() const { return view_ != nullptr ? view_->ScreenToWorld(cursor_) : cursor_; }

bool Input::IsMouseButtonHeld(int button) const {
    // Buttons 0, 1 and 2 are left, right and middle; other numbers give false.
    constexpr int keys[] = {VirtualKey::LeftMouse, VirtualKey::RightMouse, VirtualKey::MiddleMouse};
    return button >= 0 && button < 3 && IsKeyHeld(keys[button]);
}

// GetIO requires a current context, so that is tested first.
bool Input::IsGuiHovered() const { return ImGui::GetCurrentContext() != nullptr && ImGui::GetIO().WantCaptureMouse; }

void Input::SetCursorVisible(bool visible) {
    if (view_ != nullptr) {
        view_->SetCursorAlpha(visible ? 1.0f : 0.0f);
    }
}
