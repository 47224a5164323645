/*
 * Ties a heavy object to the player that grabbed it. Grab places the player beside the object and
 * records the offset between them; from then on Update moves the object to the player's x plus
 * that offset and leaves its height alone. OnCollision sets blocked_ when a wall is met, which
 * suspends the following until the player turns. Reposition records a new offset when the player
 * switches between pushing and pulling. The carrier is kept as an entity handle plus the
 * component's ordinal and looked up on each use, so a destroyed player is noticed rather than
 * followed.
 */
#include "gameplay/CarryableC.h"

#include "core/Model.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "physics/TileSize.h"
#include "physics/UPhysics.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

namespace {

// How much closer the player stands while pulling than while pushing.
constexpr float kPullGap = 0.01f;

} // namespace

CarryableC::CarryableC() {
    AddField("Push_offset", &Push_offset, "");
    AddField("Pull_offset", &Pull_offset, "");
    AddField("Extra_offset", &Extra_offset, "");
    AddField("Indicate_Trigger", &Indicate_Trigger, "Events to show the object is interactable");
    AddField("Stop_Indicate", &Stop_Indicate, "To disable the events and reset the object");
    AddFunction("Disable_Carry", &CarryableC::Disable_Carry);
    AddFunction("Enable_Carry", &CarryableC::Enable_Carry);
    AddLink(&transform_, true);
    AddLink(&body_, true);
    AddLink(&mesh_, true);
}

CarryableC::~CarryableC() = default;

void CarryableC::Initialize() {
    if (body_ != nullptr) {
        body_->HasGravity = true;
    }
}

float CarryableC::HalfWidth() const {
    return mesh_ != nullptr ? mesh_->GetMesh().GetScale().x * TileSize::Width * 0.5f : 0.0f;
}

PlayerC* CarryableC::Carrier() const {
    const Entity* entity = carrier_.Get();
    // The ordinal picks the same player component that grabbed, should the entity have more than
    // one.
    return entity != nullptr ? entity->GetComponent<PlayerC>(carrierOrdinal_) : nullptr;
}

void CarryableC::PlaceCarrier(PlayerC& carrier, float distance, float side) {
    if (body_ == nullptr) {
        return;
    }
    const Vector2D object = body_->Position;
    carrier.SetBodyPosition(Vector2D(object.x + side * distance, carrier.GetBodyPosition().y));
    const Vector2D player = carrier.GetBodyPosition();
    const float x = object.x - player.x;
    // Push_offset widens the distance away from zero. With the object at 1.0, distance 0.2 and
    // side +1 the player stands at 1.2, x is -0.2 and the kept offset -0.203, so the next Update
    // puts the object at 0.997, just clear of the player.
    keptOffset_.x = x < 0.0f ? x - Push_offset : x + Push_offset;
    keptOffset_.y = player.y - object.y;
}

float CarryableC::CarrierDistance(const PlayerC& carrier) const {
    return carrier.GetHalfSize().x * 0.5f + HalfWidth() + Extra_offset;
}

// +1 when the player faces left, so that it stands to the right of the object.
float CarryableC::CarrierSide(const PlayerC& carrier) { return carrier.IsFlipped() ? 1.0f : -1.0f; }

void CarryableC::Grab(PlayerC* player) {
    StopIndicate();
    carried_ = true;
    hasCarrier_ = player != nullptr && player->GetOwner() != nullptr;
    // Grabbed without a player, the object still counts as carried; hasCarrier_ being false keeps
    // Update from releasing it as if a carrier had vanished.
    if (!hasCarrier_) {
        carrier_ = EntityHandle();
        return;
    }
    carrier_ = player->GetOwner()->Handle();
    carrierOrdinal_ = player->GetOwner()->OrdinalOf(player);
    PlaceCarrier(*player, CarrierDistance(*player), CarrierSide(*player));
    // The facing at the grab is the pushing direction; the wall tests compare against it, and
    // Reposition leaves it unchanged.
    grabFacing_ = player->IsFlipped();
    blocked_ = false;
}

void CarryableC::Release() {
    carrier_ = EntityHandle();
    hasCarrier_ = false;
    carried_ = false;
}

void CarryableC::Reposition(bool pushing) {
    PlayerC* carrier = Carrier();
    if (carrier == nullptr) {
        return;
    }
    const float gap = pushing ? 0.0f : kPullGap;
    // While pulling, the player faces away from the object, so the side that follows from its
    // facing is reversed: facing left it stands to the left. A pushing distance of 0.15 becomes
    // 0.14.
    PlaceCarrier(*carrier, CarrierDistance(*carrier) - gap, CarrierSide(*carrier) * (pushing ? 1.0f : -1.0f));
}

void CarryableC::Update(float /*dt*/) {
    if (IsDisabled() || body_ == nullptr) {
        return;
    }
    PlayerC* carrier = Carrier();
    if (carrier == nullptr) {
        // A carrier that is gone lets go of the object.
        if (hasCarrier_) {
            Release();
        }
        return;
    }
    // A blocked object stays where it is: neither the following nor the height test below runs.
    if (blocked_) {
        // Turning away from the wall frees the object, from the next step on.
        if (carrier->IsFlipped() != grabFacing_) {
            blocked_ = false;
        }
        return;
    }
    const Vector2D player = carrier->GetBodyPosition();
    body_->SetPosition(Vector2D(player.x + keptOffset_.x, body_->Position.y));
    // An exact comparison, so a change of height on either side, such as one of the two going off
    // a ledge, makes the player drop the object.
    if (player.y - body_->Position.y != keptOffset_.y) {
        carrier->Drop_Item();
    }
}

void CarryableC::OnCollision(Entity* other) {
    PlayerC* carrier = Carrier();
    if (!IsCarried() || carrier == nullptr || other == nullptr || body_ == nullptr) {
        return;
    }
    const RigidBodyC* otherBody = other->GetComponent<RigidBodyC>();
    // The carrier touches the object all the time and must not count as a wall.
    if (otherBody == nullptr || !otherBody->Blocking || other == carrier->GetOwner()) {
        return;
    }
    if (!Model::Instance()->GetPhysics().CanCollide(*body_, *otherBody)) {
        return;
    }
    // A floor lies wholly below the object's bottom edge and never stops it.
    const float bottom = body_->Position.y - body_->GetHitboxSize().y * 0.5f;
    // The facing test limits blocking to pushing; a pulled object is not stopped. With the
    // object's centre at 1.0 and a hitbox 0.4 high, bottom is 0.8: a floor centred at 0.6 is
    // ignored, a wall at 0.9 blocks.
    if (otherBody->Position.y >= bottom && carrier->IsFlipped() == grabFacing_) {
        blocked_ = true;
    }
}

void CarryableC::OnCollisionExit(Entity* other) {
    if (other != nullptr && other->GetComponent<PlayerC>() != nullptr) {
        StopIndicate();
    }
}

void CarryableC::StartIndicate(PlayerC* player) {
    // A hidden player, a disabled object or one already carried gets no hint that it can be
    // grabbed.
    if ((player != nullptr && player->IsHidden()) || IsDisabled() || carried_) {
        return;
    }
    indication_.Start(*this, Indicate_Trigger);
}

void CarryableC::StopIndicate() { indication_.Stop(*this, Stop_Indicate); }

void CarryableC::Disable_Carry() {
    // IsCarried() still reads false afterwards, because it also requires the component to be
    // enabled.
    carried_ = true;
    SetDisabled(true);
    StopIndicate();
    if (PlayerC* carrier = Carrier()) {
        carrier->Drop_Item();
    }
}

void CarryableC::Enable_Carry() {
    carried_ = false;
    SetDisabled(false);
}
