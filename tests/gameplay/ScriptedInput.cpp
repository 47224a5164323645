/*
 * Feeds the engine's shared Input by writing the key table and the scripted pad first and polling
 * afterwards, so a change counts from the next Frame on.
 */
#include "ScriptedInput.h"

#include "core/Input.h"
#include "core/Model.h"
#include "core/Window.h"
#include "platform/InputDevices.h"

namespace {

Window& FocusedWindow() {
    static Window window;
    window.OnFocus(true);
    window.Resize(1600, 900);
    return window;
}

} // namespace

ScriptedInput::ScriptedInput() : input_(Model::Instance()->GetInput()), window_(FocusedWindow()) {
    // Settling polls with the pad connected, so the last-device flag is set after it.
    Settle();
    input_.SetEdgeGate(true);
    input_.SetLastInputWasGamePad(false);
}

ScriptedInput::~ScriptedInput() {
    Settle();
    // Settle has just plugged the pad in; the extra poll lets the input see it go.
    SetPad(false, 0);
    Frame();
}

KeyboardState& ScriptedInput::Keys() { return InputDevices::Instance().Keys(); }

void ScriptedInput::SetPad(bool connected, unsigned buttons) {
    GamePadDevice& pad = InputDevices::Instance().GamePad();
    pad.SetScriptedConnected(connected);
    pad.ScriptedState() = GamePadState{};
    pad.ScriptedState().buttons = static_cast<std::uint16_t>(buttons);
}

void ScriptedInput::Frame() { input_.Update(window_, kFrame); }

// Two polls with nothing down: no held keys or buttons and no edges left over.
void ScriptedInput::Settle() {
    Keys().ReleaseAll();
    SetPad(true, 0);
    Frame();
    Frame();
}
