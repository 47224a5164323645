#pragma once

#include <string>
#include <vector>

#include "core/EnumTable.h"
#include "core/Vector2D.h"
#include "events/Event.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class ButtonC;
class MeshC;
class SoundC;
class TransformC;

// The selection marker of one menu space: moves onto the selected button, plays the menu sounds,
// and keeps the one selection of the menu, moved by keys and gamepad and by the mouse (buttons
// report it), so that confirming acts on the button that shows selected. Escape runs its
// Exit_Events: a sub-menu lists there what its back button does.
class ButtonManagerC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::ButtonManager;
    static constexpr int kClickSound = 0;
    static constexpr int kHoverSound = 1;
    static constexpr int kHoverMessage = 8;
    static constexpr int kClickMessage = 9;

    ButtonManagerC();
    ~ButtonManagerC() override;

    void Initialize() override;
    void Update(float dt) override;
    // A button reports the mouse: hovering (8) or clicking (9) it.
    void OnMessage(ComponentMessage message) override;

    bool IsInputOff() const { return inputOff_; }
    void PlaySound(int sound);
    int GetSelected() const { return selected_; }

    std::string Selection_Mesh;
    bool UpDown_Keys = true;
    EventList Initialize_Events;
    std::vector<std::string> Other_Activates;
    EventList Enter_Events;
    EventList Exit_Events;
    std::string Assigned_Scene;

private:
    void Toggle_Input(bool enabled) { inputOff_ = !enabled; }
    void Activate_Enter_Events() { RunEvents(Enter_Events); }
    void Activate_Exit_Events() { RunEvents(Exit_Events); }
    void Navigate();
    void ApplySelection();
    void MoveMarkerTo(const ButtonC& button);
    // Every button but the one given goes back to idle, listening to the mouse again only next step.
    void ResetOthers(const ButtonC* kept, bool lockMouse);
    // The button at a place of the menu's order, or null when its entity is gone.
    ButtonC* ButtonAt(std::size_t index) const;
    // The place of the button's entity in the menu's order, or -1.
    int IndexOf(const ButtonC& button) const;

    MeshC* marker_ = nullptr;
    SoundC* sound_ = nullptr;
    TransformC* transform_ = nullptr;
    // The buttons' entities, in menu order.
    std::vector<EntityHandle> buttons_;
    EnumTable menus_;
    Vector2D baseScale_;
    int selected_ = -1;
    int previous_ = -1;
    bool changed_ = false;
    bool moved_ = false;
    bool confirmed_ = false;
    bool inputOff_ = false;
};
