#pragma once

#include "core/Timer.h"
#include "core/Vector2D.h"
#include "events/Event.h"
#include "gameplay/Indication.h"
#include "world/Component.h"

class MeshC;
class RigidBodyC;
class ShadowC;
class SoundC;
class TransformC;

// An object the player picks up, carries out of sight, drops or throws. Loose, it falls and
// bounces with events and a sound at most once per cooldown; a throw arms a pulse that starts at
// the first bounce after it; striking a socket pulses at once and switches the object off.
class PickupableC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Pickup;

    PickupableC();
    ~PickupableC() override;

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;
    void OnCollisionExit(Entity* other) override;
    void OnDestroy() override;

    // Into the player's hands: hidden unless Pickup_Events show it, no gravity, not blocking.
    void PickUp();
    void Drop(const Vector2D& position);
    // From the player's position (0.007 to its right when spawned for this throw) plus its launch offset.
    void Throw(const Vector2D& impulse, bool spawned);
    // Set from the pickup until the loose object first touches a blocking body.
    bool IsHeld() const { return held_; }
    bool IsIndicating() const { return indication_.IsOn(); }
    void StartIndicate();
    void StopIndicate();

    float Throw_Adjust = 0.13f;
    float Bounce_Cooldown = 0.5f;
    EventList Bounce_Events;
    bool Enable_Pulse = true;
    EventList Pulse_Events;
    float Pulse_Delay = 1.0f;
    int Bounce_SoundID = 0;
    int Pulse_SoundID = 1;
    EventList Pickup_Events;
    EventList Indicate_Trigger;
    EventList Stop_Indicate;

private:
    void Activate_Pulse();
    void Pulse();
    void SetLoose(bool loose);
    void Show();
    // Counts the bounce when the cooldown is over, the layers collide and the object moves fast enough.
    void Bounce(const RigidBodyC& other);
    // True when the other entity is a socket the thrown object wakes.
    static bool IsLiveSocket(const Entity& other);

    TransformC* transform_ = nullptr;
    RigidBodyC* body_ = nullptr;
    MeshC* mesh_ = nullptr;
    SoundC* sound_ = nullptr;
    ShadowC* shadow_ = nullptr;
    float bounceCountdown_ = 0.0f;
    Timer pulseTimer_;
    bool pulseArmed_ = false;
    bool held_ = false;
    Indication indication_;
    bool destroyed_ = false;
};
