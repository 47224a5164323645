#pragma once

#include "core/Vector2D.h"
#include "world/Component.h"

class InteractableC;
class MeshC;
class RigidBodyC;
class TransformC;

// A hiding spot: where the player stands inside it and how its hiding sprite is offset.
class HidableC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Hidable;

    HidableC();
    ~HidableC() override;

    bool IsEnvironmental() const { return Is_Environmental; }
    Vector2D GetHideOffset() const { return Hide_Offset; }
    // The spot's body position.
    Vector2D GetHidePosition() const;
    // While the player hides in the spot its interactable shows no indication.
    void BlockIndicate();
    void UnblockIndicate();

    float Hiding_Transparency = 0.75f;
    bool Is_Environmental = false;
    Vector2D Hide_Offset;

private:
    InteractableC* FirstInteractable() const;

    // A spot is a placed object with a body and a sprite; the links log when one is missing.
    TransformC* transform_ = nullptr;
    RigidBodyC* body_ = nullptr;
    MeshC* mesh_ = nullptr;
};
