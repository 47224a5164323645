#pragma once

#include <string>
#include <vector>

#include "core/EnumTable.h"
#include "core/Vector2D.h"
#include "events/Event.h"
#include "world/Component.h"

class ButtonC;
class MeshC;
class SoundC;
class TransformC;

// The selection marker of one menu space: moves onto the selected button, plays the menu sounds,
// and moves the selection with keys and gamepad; buttons report the mouse to it.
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

    MeshC* marker_ = nullptr;
    SoundC* sound_ = nullptr;
    TransformC* transform_ = nullptr;
    std::vector<ButtonC*> buttons_;
    EnumTable menus_;
    Vector2D baseScale_;
    int selected_ = -1;
    int previous_ = -1;
    bool changed_ = false;
    bool moved_ = false;
    bool confirmed_ = false;
    bool inputOff_ = false;
};
