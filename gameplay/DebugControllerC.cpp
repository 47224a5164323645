/*
 * Drives a physics body in two ways on each update: it first places the body at another entity's
 * position plus an offset, then adds a force for the held direction actions. The followed entity
 * is looked up by name during initialization and not in updates, so one that appears later is not
 * picked up. Without a body, both ways do nothing.
 */
#include "gameplay/DebugControllerC.h"

#include "core/Input.h"
#include "core/Model.h"
#include "gameplay/ControllerC.h"
#include "physics/RigidBodyC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

DebugControllerC::DebugControllerC() {
    AddField("Speed", &Speed, "");
    AddField("Follow_Entity", &Follow_Entity, "");
    AddField("Offset", &Offset, "");
    AddField("Change_On_Move", &Change_On_Move, "");
    AddField("Controller_Events", &Controller_Events, "");
    AddLink(&body_, true);
    AddLink(&controller_, false);
    AddLink(&mesh_, false);
}

DebugControllerC::~DebugControllerC() = default;

void DebugControllerC::Initialize() {
    if (!Follow_Entity.empty() && GetEntityList() != nullptr) {
        if (const Entity* followed = GetEntityList()->FindEntityInScene(Follow_Entity)) {
            followed_ = followed->Handle();
        }
    }
    if (Model::Instance()->GetInput().IsGamePadConnected()) {
        RunEvents(Controller_Events);
    }
}

void DebugControllerC::Update(float /*dt*/) {
    // A handle is asked each time instead of keeping a pointer; when it yields null, the body is
    // no longer pinned and only steering acts.
    if (const Entity* followed = followed_.Get()) {
        Follow(*followed);
    }
    if (controller_ != nullptr) {
        Steer();
    }
}

void DebugControllerC::Follow(const Entity& followed) {
    const TransformC* transform = followed.GetComponent<TransformC>();
    if (transform == nullptr || body_ == nullptr) {
        return;
    }
    // The offset is given for a followed entity facing left; facing right mirrors it.
    Vector2D offset = Offset;
    const MeshC* mesh = followed.GetComponent<MeshC>();
    // With Offset (2, 1) and the followed entity at (10, 0), the body goes to (12, 1) when that
    // entity faces left and to (8, 1) when it faces right. Without a mesh the offset stays as
    // given.
    if (mesh != nullptr && !mesh->IsFacingLeft()) {
        offset.x = -offset.x;
    }
    body_->SetPosition(transform->position + offset);
}

void DebugControllerC::Steer() {
    if (body_ == nullptr) {
        return;
    }
    if (controller_->IsHeld(ControllerC::Up)) {
        body_->AddForce(Vector2D(0.0f, Speed));
    }
    if (controller_->IsHeld(ControllerC::Down)) {
        body_->AddForce(Vector2D(0.0f, -Speed));
    }
    bool sideways = true;
    // Left wins when both sides are held, whereas Up and Down held together add opposite forces
    // that cancel out.
    if (controller_->IsHeld(ControllerC::Left)) {
        body_->AddForce(Vector2D(-Speed, 0.0f));
    } else if (controller_->IsHeld(ControllerC::Right)) {
        body_->AddForce(Vector2D(Speed, 0.0f));
    } else {
        sideways = false;
    }
    if (sideways && Change_On_Move && mesh_ != nullptr) {
        mesh_->Disable_Mesh();
    }
}
