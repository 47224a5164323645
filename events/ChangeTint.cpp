/*
 * Fades the owner's mesh from its present tint to End_Tint.
 */
#include "events/ChangeTint.h"

#include "events/EventTargets.h"
#include "render/MeshC.h"

ChangeTint::ChangeTint() : TimedEvent(TimingRule::ReduceThenBelowStep, &Duration) {
    AddField("End_Tint", &End_Tint, "");
    AddField("Duration", &Duration, "");
}

void ChangeTint::Start() {
    mesh_ = RequireComponent<MeshC>(*this, GetOwner());
    if (mesh_ == nullptr) {
        SetDone();
        return;
    }
    step_ = (End_Tint - mesh_->GetMesh().tint) / Duration;
}

// Adds to the live tint, so a change made elsewhere during the fade carries on until Finish
// overwrites it.
void ChangeTint::Step(float dt) { mesh_->GetMesh().tint += step_ * dt; }

void ChangeTint::Finish() { mesh_->GetMesh().tint = End_Tint; }
