#pragma once

#include <string>

#include "events/Event.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class ButtonManagerC;
class MeshC;

// A clickable menu item: its sprite shows it idle, hovered or selected and clicked; clicking or
// confirming it runs its Event_System. Its rigid body's box is the click area. The mouse selects it
// when the cursor moves over it, so a cursor at rest does not undo the keys.
class ButtonC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Button;
    enum State { Hovered = 0, Clicked = 1, Idle = 2 };

    ButtonC();
    ~ButtonC() override;

    void Initialize() override;
    void Update(float dt) override;

    // Applies a pending state to the sprite.
    void Refresh();
    // Marks a state to apply at the next Refresh.
    void SetState(State state);
    // The texture shown while idle; the sprite shows it at once.
    void SetIdleTexture(const std::string& texture);
    void SetMouseLock(bool locked) { mouseLock_ = locked; }
    void ArmHoverSound() { hoverSoundArmed_ = true; }
    float GetHoverWidth() const { return Hover_Width; }

    std::string Hovered_Texture;
    std::string Clicked_Texture;
    EventList Event_System;
    float Hover_Width = 1.0f;

private:
    void SetTint(float value);
    // The scene's menu manager, or null when it is gone.
    ButtonManagerC* Manager() const;
    void SendToManager(ButtonManagerC& manager, int code);

    MeshC* mesh_ = nullptr;
    EntityHandle manager_;
    std::string idleTexture_;
    int state_ = Idle;
    bool dirty_ = false;
    bool mouseLock_ = false;
    bool hoverSoundArmed_ = false;
    bool idleMissingLogged_ = false;
};
