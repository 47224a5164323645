/*
 * Moves a character along a horizontal route and interrupts the walk for conversations, as a state
 * machine stepped by Update. Idle leads to Wander as soon as there is a route; at the end of a leg
 * the wait_ timer runs and its callback NextLeg sets up the next one. Interact forces Communicate
 * from whatever state is current, which passes to Linger once the game is no longer paused and
 * then back to Wander. The flag entered_ is cleared by Enter and means something different per
 * state: arrived and waiting in Wander, timer started in Linger.
 */
#include "ai/NPC.h"

#include "ai/RoutePoints.h"
#include "core/Model.h"
#include "gameplay/InteractableC.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "world/TransformC.h"

namespace {

const Vector2D kAlertScale(0.6f, 1.348696f);
constexpr int kAlertDrawOrder = 12;
constexpr int kStandingAnimation = 0;
constexpr int kWalkingAnimation = 1;

// Rows are tested from the top and the first word found wins, so a text holding both IDLE and
// WANDER counts as Idle.
const std::vector<StateSoundAction> kSoundActions = {
    {"COMMUNICATE", NPC::Communicate}, {"IDLE", NPC::Idle},       {"WANDER", NPC::Wander},
    {"LINGER", NPC::Linger},           {"ALERTED", NPC::Alerted},
};

} // namespace

bool NPC::routeForward_ = true;

NPC::NPC() : alertMesh_(1.0f, 1.0f, "") {
    AddField("Walking_Active", &Walking_Active, "");
    AddField("Wandering_Positions", &Wandering_Positions, "");
    AddField("Sound_Array", &Sound_Array, "");
    AddField("Walking_Duration", &Walking_Duration, "Deteremine how long before it switch position");
    AddField("Linger_Duration", &Linger_Duration, "");
    AddField("Walking_Speed", &Walking_Speed, "");
    AddField("Alert_Texture", &Alert_Texture, "Mesh for alerted texture");
    AddField("Alerted_Duration", &Alerted_Duration, "");
    AddLink(&mesh_, true);
    AddLink(&body_, true);
    AddLink(&transform_, true);
    AddLink(&animator_, true);
    AddLink(&interactable_, true);
}

NPC::~NPC() = default;

void NPC::Initialize() {
    alertMesh_.SetScale(kAlertScale);
    alertMesh_.SetTexture(Alert_Texture);
    alertMesh_.SetDrawOrder(kAlertDrawOrder);
    // Without a texture (the default) there is nothing to register, and no reason to log.
    if (Graphics* graphics = Graphics::Current();
        graphics != nullptr && !alertMesh_.IsRegistered() && !Alert_Texture.empty()) {
        graphics->AddToView(&alertMesh_);
    }
    alertMesh_.Hide();
    // The lookup happens only here, so the player entity must already be in the list; otherwise
    // Interact leaves the facing as it is.
    player_.Find(GetEntityList());

    // Walks guarantees the two points read below. The direction of this first leg is left to
    // StepIdle.
    if (Walks()) {
        currentPoint_ = 0;
        const Vector2D& first = Wandering_Positions[0];
        const Vector2D& second = Wandering_Positions[1];
        if (second.x > first.x && mesh_ != nullptr) {
            mesh_->SetFacingLeft(false);
        }
        legStart_ = first;
        legEnd_ = second;
    }
    state_ = Idle;
    entered_ = false;
    if (body_ != nullptr) {
        body_->HasGravity = true;
    }
    sounds_ = ReadStateSounds(Sound_Array, kSoundActions);
    // The callback does nothing because StepLinger polls IsRunning instead.
    linger_.Set(Linger_Duration, [this] { Nothing(); });
    wait_.Set(Walking_Duration, [this] { NextLeg(); });
}

void NPC::Update(float dt) {
    // Timers tick before the state step, so StepLinger sees a linger that ran out in this same
    // frame.
    wait_.Tick(dt);
    linger_.Tick(dt);
    switch (state_) {
    case Idle:
        StepIdle();
        break;
    case Wander:
        StepWander(dt);
        break;
    case Communicate:
        StepCommunicate();
        break;
    case Alerted:
        break;
    case Linger:
        StepLinger();
        break;
    }
}

void NPC::Interact() {
    PauseAnimator();
    if (const PlayerC* player = player_.Get()) {
        FaceToward(player->GetPosition().x - X());
    }
    if (body_ != nullptr) {
        body_->ClearVelocity();
    }
    // The leg and its direction are left untouched, which lets the walk pick up where it broke
    // off.
    Enter(Communicate);
}

void NPC::StepIdle() {
    ResumeAnimator();
    if (!Walks()) {
        return;
    }
    moveDirection_ = AlongX(legEnd_.x - legStart_.x);
    Animate(kWalkingAnimation);
    Enter(Wander);
}

void NPC::StepWander(float dt) {
    // Walking_Active or the route can change at run time, and StepLinger enters Wander even
    // without a route; both cases end up in Idle here.
    if (!Walks()) {
        Enter(Idle);
        return;
    }
    if (entered_) {
        return;
    }
    if (body_ != nullptr) {
        body_->Translate(moveDirection_ * (Walking_Speed * dt));
    }
    // The product turns negative once the character has passed the leg end. Walking right (1) to x
    // = 10, it is 1 * (10 - 10.2) = -0.2 at x = 10.2, while at exactly 10 it is 0 and one more
    // step is taken.
    if (moveDirection_.x * (legEnd_.x - X()) < 0.0f) {
        Animate(kStandingAnimation);
        PauseAnimator();
        entered_ = true;
        wait_.Start();
    }
}

void NPC::StepCommunicate() {
    // The conversation lasts as long as the game stays paused. After it the character turns back
    // to its walking direction.
    if (Model::Instance()->IsPaused()) {
        return;
    }
    FaceToward(moveDirection_.x);
    ResumeAnimator();
    Enter(Linger);
}

// Lingers while the linger timer runs, then turns back toward the leg end and walks on.
void NPC::StepLinger() {
    if (!entered_) {
        PauseAnimator();
        entered_ = true;
        linger_.Start();
        return;
    }
    if (linger_.IsRunning()) {
        return;
    }
    linger_.Stop();
    ResumeAnimator();
    // A character without a route has no leg end to turn to.
    if (Walks()) {
        FaceToward(legEnd_.x - X());
    }
    Enter(Wander);
}

void NPC::NextLeg() {
    const std::size_t count = Wandering_Positions.size();
    if (count < 2) {
        return;
    }
    // The look-ahead call below can also flip routeForward_, and that flip is meant to last. With
    // points 0, 1, 2 and no other character changing the direction, arriving at 2 makes the
    // look-ahead turn backward and return 1, so the next call here moves from 2 to 1.
    currentPoint_ = NextRoutePoint(currentPoint_, count, routeForward_);
    const Vector2D& current = Wandering_Positions[currentPoint_];
    const Vector2D& next = Wandering_Positions[NextRoutePoint(currentPoint_, count, routeForward_)];
    FaceToward(next.x - current.x);
    // Legs are compared by x alone, so the height of the points is dropped.
    SetLeg(Vector2D(current.x, 0.0f), Vector2D(next.x, 0.0f));
    entered_ = false;
    wait_.Stop();
    Animate(kWalkingAnimation);
    ResumeAnimator();
}

void NPC::SetLeg(const Vector2D& start, const Vector2D& end) {
    legStart_ = start;
    legEnd_ = end;
    moveDirection_ = AlongX(legEnd_.x - legStart_.x);
}

float NPC::X() const { return transform_ != nullptr ? transform_->position.x : 0.0f; }

void NPC::FaceToward(float d) {
    if (mesh_ == nullptr) {
        return;
    }
    // Flip_Mesh toggles the side, so it may run only when the current facing disagrees with d. A d
    // of 0 keeps the facing.
    if ((mesh_->IsFacingLeft() && d > 0.0f) || (!mesh_->IsFacingLeft() && d < 0.0f)) {
        mesh_->Flip_Mesh();
    }
}

void NPC::Enter(State state) {
    state_ = state;
    entered_ = false;
}

void NPC::Animate(int state) {
    if (animator_ != nullptr) {
        animator_->Change_State(state, false);
    }
}

void NPC::ResumeAnimator() {
    if (animator_ != nullptr && animator_->IsPaused()) {
        animator_->Resume();
    }
}

void NPC::PauseAnimator() {
    if (animator_ != nullptr) {
        animator_->Pause();
    }
}
