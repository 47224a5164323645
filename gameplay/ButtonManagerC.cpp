/*
 * Keeps the menu's buttons in one sorted list with a single selected index, moved by keys, gamepad
 * and mouse alike. In each Update with input on, Navigate turns released keys into the flags
 * changed_, moved_ and confirmed_, and ApplySelection consumes them: it sets the chosen button's
 * state, moves the marker onto it and returns the others to idle. Mouse reports come in through
 * OnMessage, which does the same at once without the flags. Buttons are held by entity handle, so
 * one that is destroyed reads as null and is skipped while the indices of the others stay as they
 * are.
 */
#include "gameplay/ButtonManagerC.h"

#include <algorithm>

#include "audio/SoundC.h"
#include "core/EnumNotFound.h"
#include "core/Model.h"
#include "gameplay/ButtonC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace {

// Windows virtual-key codes and gamepad buttons the menus read.
constexpr int kKeyEnter = 0x0D;
constexpr int kKeyEscape = 0x1B;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyUp = 0x26;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;
constexpr int kKeyA = 0x41;
constexpr int kKeyD = 0x44;
constexpr int kKeyS = 0x53;
constexpr int kKeyW = 0x57;
constexpr int kPadUp = 0;
constexpr int kPadDown = 1;
constexpr int kPadLeft = 2;
constexpr int kPadRight = 3;
constexpr int kPadStart = 4;
constexpr int kPadA = 10;
constexpr float kTileWidth = 0.01459f;

const Vector2D& PositionOf(const ButtonC& button) { return button.GetOwner()->GetTransform().position; }

// Keys and pad buttons: released this frame, read in the first fixed step only (Input gates them),
// so a frame with two steps moves or confirms once.
bool AnyKeyReleased(Input& input, int first, int second) {
    // The last-input flag changes on a hit alone, so polling without a key released leaves the
    // current input device as it was.
    if (input.IsKeyReleased(first) || input.IsKeyReleased(second)) {
        input.SetLastInputWasGamePad(false);
        return true;
    }
    return false;
}

bool PadReleased(Input& input, int button) {
    if (input.IsPadButtonReleased(button)) {
        input.SetLastInputWasGamePad(true);
        return true;
    }
    return false;
}

} // namespace

ButtonManagerC::ButtonManagerC()
    : menus_({{1, "Main Menu"}, {2, "Pause Menu"}, {3, "Confirm Menu"}, {4, "Settings Menu"},
              {5, "How To Play Menu"}, {6, "Credits Menu"}}) {
    AddField("Selection_Mesh", &Selection_Mesh, "");
    AddField("UpDown_Keys", &UpDown_Keys, "");
    AddField("Initialize_Events", &Initialize_Events, "");
    AddField("Other_Activates", &Other_Activates, "");
    AddField("Enter_Events", &Enter_Events, "");
    AddField("Exit_Events", &Exit_Events, "");
    AddField("Assigned_Scene", &Assigned_Scene, "");
    AddLink(&sound_, true);
    AddLink(&transform_, true);
    AddLink(&marker_, false);
    AddFunction("Toggle_Input", &ButtonManagerC::Toggle_Input);
    AddFunction("Activate_Enter_Events", &ButtonManagerC::Activate_Enter_Events);
    AddFunction("Activate_Exit_Events", &ButtonManagerC::Activate_Exit_Events);
}

ButtonManagerC::~ButtonManagerC() = default;

void ButtonManagerC::PlaySound(int sound) {
    if (sound_ != nullptr) {
        sound_->PlaySFX(sound);
    }
}

void ButtonManagerC::Initialize() {
    if (marker_ != nullptr) {
        // MoveMarkerTo scales from this original size each time, so widths do not build up from
        // one button to the next.
        baseScale_ = marker_->GetMesh().GetScale();
    }
    selected_ = 0;
    std::vector<ButtonC*> found;
    if (const EntityList* list = GetEntityList()) {
        for (Component* component : list->GetComponents(ComponentTypes::Button)) {
            found.push_back(static_cast<ButtonC*>(component));
        }
    }
    // Right to left, then top to bottom.
    std::stable_sort(found.begin(), found.end(), [](const ButtonC* a, const ButtonC* b) {
        const Vector2D& pa = PositionOf(*a);
        const Vector2D& pb = PositionOf(*b);
        // Buttons at (2,0), (1,3) and (1,5) end up as (2,0), (1,5), (1,3). In a column with equal
        // x this is top to bottom, so the next button is the one below. The x values are compared
        // exactly: a button slightly further right comes first whatever its height.
        return pa.x > pb.x || (pa.x == pb.x && pa.y > pb.y);
    });
    buttons_.clear();
    for (const ButtonC* button : found) {
        buttons_.push_back(button->GetOwner()->Handle());
    }
    if (!found.empty()) {
        // The first button in menu order matches selected_ = 0 set above, so the sprite and the
        // index agree from the start.
        found.front()->SetState(ButtonC::Hovered);
        found.front()->Refresh();
        if (transform_ != nullptr) {
            transform_->position = PositionOf(*found.front());
        }
    }
    if (const EntityList* list = GetEntityList()) {
        for (const std::string& id : Other_Activates) {
            list->FindEntityInScene(id);
        }
    }
    // An unknown scene name is logged, and the menu goes on working.
    if (menus_.IdsByName().count(Assigned_Scene) == 0) {
        LogEnumNotFound(Assigned_Scene, "ButtonManager Assigned_Scene");
    }
    RunEvents(Initialize_Events);
}

ButtonC* ButtonManagerC::ButtonAt(std::size_t index) const {
    // Covers both an index outside the list and a button whose entity has been destroyed.
    Entity* entity = index < buttons_.size() ? buttons_[index].Get() : nullptr;
    return entity != nullptr ? entity->GetComponent<ButtonC>() : nullptr;
}

int ButtonManagerC::IndexOf(const ButtonC& button) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].Refers(button.GetOwner())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ButtonManagerC::Navigate() {
    Input& input = Model::Instance()->GetInput();
    const int count = static_cast<int>(buttons_.size());
    // The pad is asked first, and a hit there skips the keys, so releasing both in one step moves
    // the selection once.
    const bool previous = PadReleased(input, UpDown_Keys ? kPadUp : kPadLeft) ||
                          AnyKeyReleased(input, UpDown_Keys ? kKeyW : kKeyA, UpDown_Keys ? kKeyUp : kKeyLeft);
    if (previous) {
        previous_ = selected_;
        // Wraps at the start: with three buttons, 0 goes to 2. With no buttons it becomes -1,
        // which ApplySelection treats as no choice.
        selected_ = selected_ - 1 < 0 ? count - 1 : selected_ - 1;
        PlaySound(kHoverSound);
        changed_ = moved_ = true;
    }
    const bool next = PadReleased(input, UpDown_Keys ? kPadDown : kPadRight) ||
                      AnyKeyReleased(input, UpDown_Keys ? kKeyS : kKeyD, UpDown_Keys ? kKeyDown : kKeyRight);
    if (next) {
        previous_ = selected_;
        // Wraps at the end: with three buttons, 2 goes to 0.
        selected_ = selected_ + 1 >= count ? 0 : selected_ + 1;
        PlaySound(kHoverSound);
        changed_ = moved_ = true;
    }
    const bool confirm = PadReleased(input, kPadA) || PadReleased(input, kPadStart) ||
                         AnyKeyReleased(input, kKeyEnter, kKeyEnter);
    if (confirm) {
        PlaySound(kClickSound);
        // Confirming leaves selected_ alone, so it acts on the button chosen last, including a
        // move made earlier in this same step.
        changed_ = confirmed_ = true;
    }
    // Escape leaves a sub-menu the way its back button does.
    if (!Exit_Events.empty() && AnyKeyReleased(input, kKeyEscape, kKeyEscape)) {
        // The exit events run directly, without the flags, so no button is shown as clicked.
        PlaySound(kClickSound);
        RunEvents(Exit_Events);
    }
}

void ButtonManagerC::MoveMarkerTo(const ButtonC& button) {
    if (transform_ == nullptr) {
        return;
    }
    const float width = baseScale_.x * button.GetHoverWidth();
    if (marker_ != nullptr) {
        marker_->GetMesh().SetScale(width, baseScale_.y);
    }
    // Offsets the marker to suit its width: at width 1 the shift is 0, at 1.5 it is -0.5 * 0.01459
    // = -0.007295 on both axes, so a wider marker starts further left and lower.
    const float shift = (1.0f - width) * kTileWidth;
    transform_->position = PositionOf(button) + Vector2D(shift, shift);
}

void ButtonManagerC::ResetOthers(const ButtonC* kept, bool lockMouse) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        ButtonC* button = ButtonAt(i);
        if (button == nullptr || button == kept) {
            continue;
        }
        button->SetState(ButtonC::Idle);
        button->Refresh();
        // Leaving the selection is what allows a button to play its hover sound on the next visit.
        button->ArmHoverSound();
        if (lockMouse) {
            button->SetMouseLock(true);
        }
    }
}

void ButtonManagerC::ApplySelection() {
    // A step without key or pad input gives the mouse back to the buttons that an earlier change
    // locked.
    if (!changed_) {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (ButtonC* button = ButtonAt(i)) {
                button->SetMouseLock(false);
            }
        }
        return;
    }
    ButtonC* chosen = selected_ >= 0 ? ButtonAt(static_cast<std::size_t>(selected_)) : nullptr;
    if (chosen != nullptr) {
        if (moved_) {
            chosen->SetState(ButtonC::Hovered);
        }
        // Tested after moved_, so a move and a confirm in the same step end in Clicked on the
        // newly selected button.
        if (confirmed_) {
            chosen->SetState(ButtonC::Clicked);
        }
        chosen->Refresh();
        MoveMarkerTo(*chosen);
        ResetOthers(chosen, true);
    }
    // Cleared even when no button was found, so a stale request is not replayed in a later step.
    changed_ = moved_ = confirmed_ = false;
}

void ButtonManagerC::Update(float /*dt*/) {
    // The buttons ask IsInputOff() as well, so this one flag silences keys, pad and mouse
    // together.
    if (inputOff_) {
        return;
    }
    Navigate();
    ApplySelection();
}

void ButtonManagerC::OnMessage(ComponentMessage message) {
    const ButtonC* sender = dynamic_cast<const ButtonC*>(message.sender);
    if (sender == nullptr || sender->GetOwner() == nullptr) {
        return;
    }
    // The sender arrives as a pointer to const, so the button to change is fetched again through
    // its owner.
    ButtonC* button = sender->GetOwner()->GetComponent<ButtonC>();
    if (button == nullptr) {
        return;
    }
    // The mouse moves the one selection, so that Enter confirms what the mouse points at.
    if (const int index = IndexOf(*button); index >= 0) {
        previous_ = selected_;
        selected_ = index;
    }
    // A code other than kClickMessage is handled as hovering.
    button->SetState(message.code == kClickMessage ? ButtonC::Clicked : ButtonC::Hovered);
    button->Refresh();
    MoveMarkerTo(*button);
    // The mouse is not locked here, so moving on to another button can select that one straight
    // away.
    ResetOthers(button, false);
}
