#pragma once

#include "gameplay/ChargeDisplay.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class AnimatorC;
class MeshC;
class PlayerC;

// Shows the player's throw charges on its animated sprite and, through that animation, recharges them.
// It shows itself once an in-game scene is seen and hides outside one.
class HUDC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::HUD;
    static constexpr const char* kPlayerId = "Player";

    HUDC();
    ~HUDC() override;

    void Initialize() override;
    void Update(float dt) override;

    // Shows the sprite and resumes its animation, or hides the sprite and pauses the animation.
    void SetVisible(bool on);
    bool IsVisible() const { return visible_; }

    int Recharge_Speed = 0;

private:
    void TestScene();
    // The "Player" entity of the scene, once found.
    Entity* FindPlayer();
    // Shows the player's charges and hands it the ones recharged; God_Mode recharges at full speed.
    void ShowCharges(PlayerC& player);

    MeshC* mesh_ = nullptr;
    AnimatorC* animator_ = nullptr;
    ChargeDisplay charges_;
    EntityHandle player_;
    bool visible_ = false;
    bool sceneKnown_ = false;
    bool playerFound_ = false;
};
