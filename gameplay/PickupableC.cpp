/*
 * Moves an object between the player's hands and the world. PickUp hides it and takes away
 * blocking and gravity, and Drop and Throw give them back at a new position. OnCollision then
 * sorts contacts into bounces, which run events under a cooldown and may start the pulse timer,
 * and live sockets, which pulse at once. Update must keep running for the cooldown and the pulse
 * delay to pass. The body's HasGravity flag doubles as the sign that the object is loose.
 */
#include "gameplay/PickupableC.h"

#include "audio/SoundC.h"
#include "core/Model.h"
#include "events/EventObject.h"
#include "gameplay/HidableC.h"
#include "gameplay/PlayerC.h"
#include "gameplay/SocketC.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "render/MeshC.h"
#include "render/ShadowC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace {

// Where an object made for this very throw starts, from the player's position.
const Vector2D kSpawnedThrowStart(0.007f, 0.0f);
// A bounce counts only above this speed.
constexpr float kBounceSpeed = 0.1f;

} // namespace

PickupableC::PickupableC() {
    AddField("Throw_Adjust", &Throw_Adjust, "");
    AddField("Bounce_Cooldown", &Bounce_Cooldown, "Cooldown for calling bounce events");
    AddField("Bounce_Events", &Bounce_Events, "Events that will happen after the object bounces");
    AddField("Enable_Pulse", &Enable_Pulse, "");
    AddField("Pulse_Events", &Pulse_Events, "");
    AddField("Pulse_Delay", &Pulse_Delay, "");
    AddField("Bounce_SoundID", &Bounce_SoundID, "");
    AddField("Pulse_SoundID", &Pulse_SoundID, "");
    AddField("Pickup_Events", &Pickup_Events, "");
    AddField("Indicate_Trigger", &Indicate_Trigger, "Events to show the object is interactable");
    AddField("Stop_Indicate", &Stop_Indicate, "To disable the events and reset the object");
    AddSavedValue(&destroyed_);
    AddFunction("Activate_Pulse", &PickupableC::Activate_Pulse);
    AddLink(&mesh_, true);
    AddLink(&body_, true);
    AddLink(&transform_, true);
    AddLink(&sound_, true);
    AddLink(&shadow_, false);
}

PickupableC::~PickupableC() = default;

void PickupableC::Initialize() {
    // Destroyed on an earlier visit of the level: gone again.
    if (destroyed_ && GetOwner() != nullptr) {
        GetOwner()->Destroy();
    }
    if (body_ != nullptr) {
        body_->HasGravity = true;
    }
    // Only sets the timer up; Bounce starts it after a throw has armed the pulse.
    pulseTimer_.Set(Pulse_Delay, [this] { Pulse(); });
}

void PickupableC::OnDestroy() { destroyed_ = true; }

void PickupableC::Pulse() { RunEvents(Pulse_Events); }

void PickupableC::Activate_Pulse() { Pulse(); }

void PickupableC::Show() {
    if (mesh_ != nullptr) {
        mesh_->GetMesh().Show();
    }
    if (shadow_ != nullptr) {
        shadow_->GetMesh().Show();
    }
}

// Both flags change together. OnCollision reads HasGravity to tell a loose object from a carried
// one, so switching gravity on elsewhere would let a held object bounce.
void PickupableC::SetLoose(bool loose) {
    if (body_ != nullptr) {
        body_->Blocking = loose;
        body_->HasGravity = loose;
    }
}

void PickupableC::PickUp() {
    // With pickup events the events decide what the object shows; its shadow goes in any case.
    if (Pickup_Events.empty() && mesh_ != nullptr) {
        mesh_->GetMesh().Hide();
    }
    if (shadow_ != nullptr) {
        shadow_->GetMesh().Hide();
    }
    if (body_ != nullptr) {
        // Taking gravity away does not stop a body already in motion; without this it would drift
        // on while held.
        body_->ClearVelocity();
    }
    SetLoose(false);
    held_ = true;
    RunEvents(Pickup_Events);
    StopIndicate();
}

void PickupableC::Drop(const Vector2D& position) {
    Show();
    if (body_ != nullptr) {
        body_->SetPosition(position);
    }
    SetLoose(true);
}

void PickupableC::Throw(const Vector2D& impulse, bool spawned) {
    Show();
    const Entity* owner = GetEntityList() != nullptr ? GetEntityList()->GetPlayer() : nullptr;
    const PlayerC* player = owner != nullptr ? owner->GetComponent<PlayerC>() : nullptr;
    if (body_ != nullptr) {
        if (player != nullptr) {
            // Sets the start outright and then shifts it by the launch offset, so where the object
            // lay before has no influence. Without a player it is thrown from where it is.
            body_->SetPosition(player->GetPosition() + (spawned ? kSpawnedThrowStart : Vector2D()));
            body_->Translate(player->GetLaunchOffset());
        }
        // Throw_Adjust scales the push: at 0.13 an impulse of 10 becomes 1.3.
        body_->AddForce(impulse * Throw_Adjust);
    }
    SetLoose(true);
    // Assigned rather than only set, so a throw with Enable_Pulse off also clears an arming left
    // from an earlier one.
    pulseArmed_ = Enable_Pulse;
}

void PickupableC::Bounce(const RigidBodyC& other) {
    // The countdown must have gone below zero, not just reached it. It starts at 0, so no bounce
    // counts before the first Update. With a cooldown of 0.5 and steps of 0.2 it runs 0.3, 0.1,
    // -0.1, and the third update frees the next bounce.
    if (bounceCountdown_ >= 0.0f || !Model::Instance()->GetPhysics().CanCollide(*body_, other) ||
        body_->Velocity.Length() <= kBounceSpeed) {
        return;
    }
    RunEvents(Bounce_Events);
    if (sound_ != nullptr) {
        sound_->PlaySFX(Bounce_SoundID);
    }
    bounceCountdown_ = Bounce_Cooldown;
    // A pulse already counting down keeps the arming for a later bounce.
    if (pulseArmed_ && !pulseTimer_.IsRunning()) {
        pulseTimer_.Stop();
        pulseTimer_.Start();
        pulseArmed_ = false;
    }
}

// Needs both parts on the same entity: a socket that accepts balls and an event object that is
// still enabled.
bool PickupableC::IsLiveSocket(const Entity& other) {
    const SocketC* socket = other.GetComponent<SocketC>();
    const EventObject* trigger = other.GetComponent<EventObject>();
    return socket != nullptr && socket->Ball_Collide && trigger != nullptr && !trigger->IsDisabled();
}

void PickupableC::OnCollision(Entity* other) {
    if (other == nullptr || body_ == nullptr) {
        return;
    }
    const RigidBodyC* otherBody = other->GetComponent<RigidBodyC>();
    // The player and hiding spots are never bounced on; the object in the hands bounces on nothing.
    if (other->GetComponent<PlayerC>() == nullptr && otherBody != nullptr && otherBody->Blocking &&
        other->GetComponent<HidableC>() == nullptr && body_->HasGravity) {
        // The first blocking contact ends the held state, even if Bounce then rejects it as too
        // slow or too soon.
        held_ = false;
        Bounce(*otherBody);
    }
    // Tested apart from the bounce, so a socket without a blocking body still reacts.
    if (IsLiveSocket(*other)) {
        if (GetOwner() != nullptr) {
            // Cleared before the pulse, so that the clearing cannot touch the events the pulse
            // starts.
            GetOwner()->ClearEvents();
        }
        Pulse();
        // The pulse has just run without its delay; switching the component off marks the object
        // as spent.
        SetDisabled(true);
    }
}

void PickupableC::OnCollisionExit(Entity* other) {
    // Only the player leaving matters: it forgets the touched object, and the object stops showing
    // that it can be used.
    PlayerC* player = other != nullptr ? other->GetComponent<PlayerC>() : nullptr;
    if (player != nullptr) {
        player->ClearTouched();
        StopIndicate();
    }
}

void PickupableC::Update(float dt) {
    bounceCountdown_ -= dt;
    pulseTimer_.Tick(dt);
}

void PickupableC::StartIndicate() { indication_.Start(*this, Indicate_Trigger); }

void PickupableC::StopIndicate() { indication_.Stop(*this, Stop_Indicate); }
