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

void CarryableC::PlaceCarrier(float distance, float side) {
    if (carrier_ == nullptr || body_ == nullptr) {
        return;
    }
    const Vector2D object = body_->Position;
    carrier_->SetBodyPosition(Vector2D(object.x + side * distance, carrier_->GetBodyPosition().y));
    const Vector2D player = carrier_->GetBodyPosition();
    const float x = object.x - player.x;
    keptOffset_.x = x < 0.0f ? x - Push_offset : x + Push_offset;
    keptOffset_.y = player.y - object.y;
}

float CarryableC::CarrierDistance() const { return carrier_->GetHalfSize().x * 0.5f + HalfWidth() + Extra_offset; }

// +1 when the player faces left, so that it stands to the right of the object.
float CarryableC::CarrierSide() const { return carrier_->IsFlipped() ? 1.0f : -1.0f; }

void CarryableC::Grab(PlayerC* player) {
    StopIndicate();
    carrier_ = player;
    carried_ = true;
    if (carrier_ == nullptr) {
        return;
    }
    PlaceCarrier(CarrierDistance(), CarrierSide());
    grabFacing_ = carrier_->IsFlipped();
    blocked_ = false;
}

void CarryableC::Release() {
    carrier_ = nullptr;
    carried_ = false;
}

void CarryableC::Reposition(bool pushing) {
    if (carrier_ == nullptr) {
        return;
    }
    const float gap = pushing ? 0.0f : kPullGap;
    PlaceCarrier(CarrierDistance() - gap, CarrierSide() * (pushing ? 1.0f : -1.0f));
}

void CarryableC::Update(float /*dt*/) {
    if (IsDisabled() || carrier_ == nullptr || body_ == nullptr) {
        return;
    }
    if (blocked_) {
        // Turning away from the wall frees the object, from the next step on.
        if (carrier_->IsFlipped() != grabFacing_) {
            blocked_ = false;
        }
        return;
    }
    const Vector2D player = carrier_->GetBodyPosition();
    body_->SetPosition(Vector2D(player.x + keptOffset_.x, body_->Position.y));
    if (player.y - body_->Position.y != keptOffset_.y) {
        carrier_->Drop_Item();
    }
}

void CarryableC::OnCollision(Entity* other) {
    if (!IsCarried() || carrier_ == nullptr || other == nullptr || body_ == nullptr) {
        return;
    }
    const RigidBodyC* otherBody = other->GetComponent<RigidBodyC>();
    if (otherBody == nullptr || !otherBody->Blocking || other == carrier_->GetOwner()) {
        return;
    }
    if (!Model::Instance()->GetPhysics().CanCollide(*body_, *otherBody)) {
        return;
    }
    // A floor lies wholly below the object's bottom edge and never stops it.
    const float bottom = body_->Position.y - body_->GetHitboxSize().y * 0.5f;
    if (otherBody->Position.y >= bottom && carrier_->IsFlipped() == grabFacing_) {
        blocked_ = true;
    }
}

void CarryableC::OnCollisionExit(Entity* other) {
    if (other != nullptr && other->GetComponent<PlayerC>() != nullptr) {
        StopIndicate();
    }
}

void CarryableC::StartIndicate(PlayerC* player) {
    if ((player != nullptr && player->IsHidden()) || IsDisabled() || carried_) {
        return;
    }
    indication_.Start(*this, Indicate_Trigger);
}

void CarryableC::StopIndicate() { indication_.Stop(*this, Stop_Indicate); }

void CarryableC::Disable_Carry() {
    carried_ = true;
    SetDisabled(true);
    StopIndicate();
    if (carrier_ != nullptr) {
        carrier_->Drop_Item();
    }
}

void CarryableC::Enable_Carry() {
    carried_ = false;
    SetDisabled(false);
}
