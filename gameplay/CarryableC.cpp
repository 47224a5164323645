#include "gameplay/CarryableC.h"

#include <cmath>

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

float MeshHalfWidth(const MeshC& mesh) { return mesh.GetMesh().GetScale().x * TileSize::Width * 0.5f; }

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

float CarryableC::HalfWidth() const { return mesh_ != nullptr ? MeshHalfWidth(*mesh_) : 0.0f; }

RigidBodyC* CarryableC::CarrierBody() const {
    return carrier_ != nullptr && carrier_->GetOwner() != nullptr ? carrier_->GetOwner()->GetComponent<RigidBodyC>()
                                                                  : nullptr;
}

bool CarryableC::CarrierFlipped() const {
    const MeshC* mesh = carrier_ != nullptr && carrier_->GetOwner() != nullptr
                            ? carrier_->GetOwner()->GetComponent<MeshC>()
                            : nullptr;
    return mesh != nullptr && mesh->IsFacingLeft();
}

float CarryableC::CarrierHalfWidth() const {
    const MeshC* mesh = carrier_ != nullptr && carrier_->GetOwner() != nullptr
                            ? carrier_->GetOwner()->GetComponent<MeshC>()
                            : nullptr;
    return mesh != nullptr ? std::fabs(MeshHalfWidth(*mesh)) : 0.0f;
}

void CarryableC::DropFromCarrier() { Release(); }

void CarryableC::PlaceCarrier(float distance, float side) {
    RigidBodyC* player = CarrierBody();
    if (player == nullptr || body_ == nullptr) {
        return;
    }
    const Vector2D object = body_->Position;
    player->SetPosition(Vector2D(object.x + side * distance, player->Position.y));
    const float x = object.x - player->Position.x;
    keptOffset_.x = x < 0.0f ? x - Push_offset : x + Push_offset;
    keptOffset_.y = player->Position.y - object.y;
}

void CarryableC::Grab(PlayerC* player) {
    StopIndicate();
    carrier_ = player;
    carried_ = true;
    const float side = CarrierFlipped() ? 1.0f : -1.0f;
    PlaceCarrier(CarrierHalfWidth() * 0.5f + HalfWidth() + Extra_offset, side);
    grabFacing_ = CarrierFlipped();
    blocked_ = false;
}

void CarryableC::Release() {
    carrier_ = nullptr;
    carried_ = false;
}

void CarryableC::Reposition(bool pushing) {
    const float gap = pushing ? 0.0f : kPullGap;
    const float side = (CarrierFlipped() ? 1.0f : -1.0f) * (pushing ? 1.0f : -1.0f);
    PlaceCarrier(CarrierHalfWidth() * 0.5f + HalfWidth() + Extra_offset - gap, side);
}

void CarryableC::Update(float /*dt*/) {
    RigidBodyC* player = CarrierBody();
    if (IsDisabled() || player == nullptr || body_ == nullptr) {
        return;
    }
    if (blocked_) {
        // Turning away from the wall frees the object, from the next step on.
        if (CarrierFlipped() != grabFacing_) {
            blocked_ = false;
        }
        return;
    }
    body_->SetPosition(Vector2D(player->Position.x + keptOffset_.x, body_->Position.y));
    if (player->Position.y - body_->Position.y != keptOffset_.y) {
        DropFromCarrier();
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
    if (otherBody->Position.y >= bottom && CarrierFlipped() == grabFacing_) {
        blocked_ = true;
    }
}

void CarryableC::OnCollisionExit(Entity* other) {
    if (other != nullptr && other->GetComponent<PlayerC>() != nullptr) {
        StopIndicate();
    }
}

void CarryableC::StartIndicate(PlayerC* /*player*/) {
    if (IsDisabled() || carried_) {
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
        DropFromCarrier();
    }
}

void CarryableC::Enable_Carry() {
    carried_ = false;
    SetDisabled(false);
}
