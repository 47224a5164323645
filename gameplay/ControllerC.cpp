/*
 * Translates named actions into key, mouse and gamepad queries. The bindings are loaded as lists
 * of names, which Initialize resolves to numeric codes through two lookup tables; the queries then
 * test those codes against the shared input for pressed, released or held. A hit also records
 * whether the gamepad or the keyboard was used last, so asking about an action can change shared
 * state. Stick directions are read separately, as scaled positions compared with a threshold.
 */
#include "gameplay/ControllerC.h"

#include "core/EnumTable.h"
#include "core/Input.h"
#include "core/EnumNotFound.h"
#include "core/Model.h"
#include "platform/GamePadState.h"
#include "platform/KeyNames.h"

namespace {

// The position in this list is the action's index into bindings_, and the name is the prefix of
// its two fields, for example Up_Key and Up_GamePad, so order and spelling both matter to saved
// data.
constexpr const char* kActionNames[ControllerC::kActionCount] = {
    "Up", "Down", "Left", "Right", "Interact", "Interact2", "LeftClick", "RightClick",
};

// The 101 keyboard and mouse names with their virtual-key codes.
const EnumTable& KeyNames() {
    // Built on the first call and shared by every controller afterwards.
    static const EnumTable table = [] {
        std::vector<EnumEntry> entries;
        for (const auto& [code, name] : KeyBindingNames()) {
            entries.push_back({code, name});
        }
        return EnumTable(std::move(entries));
    }();
    return table;
}

// The 14 gamepad button names with their decoded button numbers.
const EnumTable& PadNames() {
    static const EnumTable table = [] {
        std::vector<EnumEntry> entries;
        for (int button = 0; button < 14; ++button) {
            // The button number is the name's index in the array, so the order of the names
            // defines the codes.
            entries.push_back({button, GamePadByteNames[button]});
        }
        return EnumTable(std::move(entries));
    }();
    return table;
}

// The codes of the names, in order. An unknown name is logged and binds nothing: as a gamepad
// button its code 0 would be the d-pad's up.
std::vector<int> Resolve(const std::vector<std::string>& names, const EnumTable& table, const std::string& field) {
    std::vector<int> codes;
    for (const std::string& name : names) {
        const auto found = table.IdsByName().find(name);
        if (found == table.IdsByName().end()) {
            LogEnumNotFound(name, field);
            continue;
        }
        // Skipped names leave no gap, so the result can be shorter than the list of names, or
        // empty.
        codes.push_back(found->second);
    }
    return codes;
}

using InputQuery = bool (Input::*)(int) const;

// The queries of the binding modes, pressed, released and held, for keys and for pad buttons.
constexpr InputQuery kKeyQueries[] = {&Input::IsKeyTriggered, &Input::IsKeyReleased, &Input::IsKeyHeld};
constexpr InputQuery kPadQueries[] = {&Input::IsPadButtonPressed, &Input::IsPadButtonReleased,
                                      &Input::IsPadButtonHeld};

bool AnyActive(const Input& input, const std::vector<int>& codes, const InputQuery (&queries)[3], int mode) {
    // The mode indexes a three-entry array, so other values have to be turned away before the
    // loop.
    if (mode < 0 || mode >= 3) {
        return false;
    }
    for (int code : codes) {
        // One active code is enough: the several keys of an action are alternatives, not a
        // combination.
        if ((input.*queries[mode])(code)) {
            return true;
        }
    }
    return false;
}

// Past the threshold in the direction (Up, Down, Left, Right); the threshold itself does not count.
bool StickPast(const Vector2D& stick, int direction, float threshold) {
    switch (direction) {
    case ControllerC::Up:
        return stick.y > threshold;
    case ControllerC::Down:
        return stick.y < -threshold;
    case ControllerC::Left:
        return stick.x < -threshold;
    case ControllerC::Right:
        return stick.x > threshold;
    default:
        return false;
    }
}

} // namespace

ControllerC::ControllerC() : input_(&Model::Instance()->GetInput()) {
    connected_ = input_->IsGamePadConnected();
    for (int action = 0; action < kActionCount; ++action) {
        AddField(std::string(kActionNames[action]) + "_Key", &bindings_[action].keyNames, "");
    }
    for (int action = 0; action < kActionCount; ++action) {
        AddField(std::string(kActionNames[action]) + "_GamePad", &bindings_[action].padNames, "");
    }
    AddField("Joystick_Threshold", &Joystick_Threshold, "");
}

ControllerC::~ControllerC() = default;

void ControllerC::Initialize() {
    for (int action = 0; action < kActionCount; ++action) {
        Binding& binding = bindings_[action];
        // Resolving here keeps name lookups out of the queries; a name changed later has no effect
        // until Initialize runs again.
        binding.keys = Resolve(binding.keyNames, KeyNames(), std::string(kActionNames[action]) + "_Key");
        binding.buttons = Resolve(binding.padNames, PadNames(), std::string(kActionNames[action]) + "_GamePad");
    }
}

void ControllerC::Update(float /*dt*/) { connected_ = input_->IsGamePadConnected(); }

bool ControllerC::CheckGamePad(int mode, int action) const {
    // The connection is asked from the input directly here, while connected_, tested by the
    // callers, dates from the last Update. A pad unplugged in between therefore reads as inactive.
    if (!IsAction(action) || bindings_[action].buttons.empty() || !input_->IsGamePadConnected() ||
        !AnyActive(*input_, bindings_[action].buttons, kPadQueries, mode)) {
        return false;
    }
    input_->SetLastInputWasGamePad(true);
    return true;
}

bool ControllerC::CheckKeys(int mode, int action) const {
    if (!IsAction(action) || !AnyActive(*input_, bindings_[action].keys, kKeyQueries, mode)) {
        return false;
    }
    input_->SetLastInputWasGamePad(false);
    return true;
}

bool ControllerC::IsHeld(int action) const {
    // The pad is read before the GUI test, so a held pad button is recorded as the last input even
    // when the click is then refused because the cursor is over the GUI.
    const bool pad = connected_ && CheckGamePad(Held, action);
    if (action == LeftClick && input_->IsGuiHovered()) {
        return false;
    }
    // The keys are asked even when the pad already answered. With both held, the keyboard is thus
    // recorded as the last input.
    return CheckKeys(Held, action) || pad;
}

bool ControllerC::IsHeldIgnoringGui(int action) const {
    // Here a pad hit skips the keys, so with both held the gamepad stays recorded as the last
    // input.
    return (connected_ && CheckGamePad(Held, action)) || CheckKeys(Held, action);
}

bool ControllerC::IsReleased(int action) const {
    return (connected_ && CheckGamePad(Released, action)) || CheckKeys(Released, action);
}

// Dividing by kStickRange brings the raw reading to the scale that the thresholds are compared in.
Vector2D ControllerC::LeftStick() const { return input_->GetGamePad().leftStick / kStickRange; }

Vector2D ControllerC::GetRightStick() const { return input_->GetGamePad().rightStick / kStickRange; }

bool ControllerC::IsLeftStick(int direction) const { return StickPast(LeftStick(), direction, Joystick_Threshold); }

bool ControllerC::IsRightStick(int direction) const {
    // The right stick uses a fixed threshold; the Joystick_Threshold field affects the left one.
    return StickPast(GetRightStick(), direction, kRightStickThreshold);
}

// Tests the raw reading without a threshold, so the slightest deflection reported counts as
// movement.
bool ControllerC::IsRightStickMoved() const { return input_->GetGamePad().rightStick != Vector2D(0.0f, 0.0f); }

Vector2D ControllerC::GetCursorWorldPosition() const { return input_->GetCursorWorldPosition(); }
