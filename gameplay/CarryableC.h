#pragma once

#include "core/Vector2D.h"
#include "events/Event.h"
#include "gameplay/Indication.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class MeshC;
class PlayerC;
class RigidBodyC;
class TransformC;

// A heavy object the player grabs and then pushes or pulls along the ground. While carried it
// keeps its distance from the player and its own height, stops against a wall until the player
// turns away, and is let go as soon as the two stand at another height difference.
class CarryableC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Carry;

    CarryableC();
    ~CarryableC() override;

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;
    void OnCollisionExit(Entity* other) override;

    // Places the player beside the object on the side it faces and starts carrying.
    void Grab(PlayerC* player);
    void Release();
    // Places the player again after it turned; pushing false means it now pulls.
    void Reposition(bool pushing);
    bool IsCarried() const { return carried_ && !IsDisabled(); }
    bool IsBlocked() const { return blocked_; }
    bool GetGrabFacing() const { return grabFacing_; }
    bool IsIndicating() const { return indication_.IsOn(); }
    void StartIndicate(PlayerC* player);
    void StopIndicate();

    float Push_offset = 0.003f;
    float Pull_offset = 0.003f;
    float Extra_offset = 0.0f;
    EventList Indicate_Trigger;
    EventList Stop_Indicate;

private:
    void Disable_Carry();
    void Enable_Carry();

    // The player carrying the object, or null; a carrier whose entity is gone is none.
    PlayerC* Carrier() const;
    // Moves the carrier to the given distance from the object, on side +1 (right) or -1 (left),
    // and keeps the offsets it now stands at.
    void PlaceCarrier(PlayerC& carrier, float distance, float side);
    // How far from the object the carrier stands while pushing.
    float CarrierDistance(const PlayerC& carrier) const;
    static float CarrierSide(const PlayerC& carrier);
    float HalfWidth() const;

    TransformC* transform_ = nullptr;
    RigidBodyC* body_ = nullptr;
    MeshC* mesh_ = nullptr;
    // The carrier's entity and which of its player components carries.
    EntityHandle carrier_;
    int carrierOrdinal_ = 0;
    bool hasCarrier_ = false;
    bool carried_ = false;
    bool blocked_ = false;
    bool grabFacing_ = false;
    Indication indication_;
    // x: object x minus player x, pushed away from zero by Push_offset; y: player y minus object y.
    Vector2D keptOffset_;
};
