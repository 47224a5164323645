// Cover and hiding spots.
#include "gameplay/PlayerC.h"

#include "audio/SoundC.h"
#include "gameplay/ControllerC.h"
#include "gameplay/CreatorC.h"
#include "gameplay/HidableC.h"
#include "physics/RigidBodyC.h"
#include "render/MeshC.h"
#include "render/ShadowC.h"
#include "world/Entity.h"

// For an environmental spot one key does both jobs: the press calls Hide while inCover_ is false
// and enters, the first release sets inCover_, and the second release calls Hide again, which now
// leaves. Both branches need controlsEnabled_. Any other spot only gives cover, with no entering.
void PlayerC::TouchSpot(HidableC& spot) {
    if (spot.IsEnvironmental()) {
        if (controller_->IsHeld(ControllerC::Interact) && !inSpot_ && controlsEnabled_) {
            Hide(spot);
        } else if (controller_->IsReleased(ControllerC::Interact) && inSpot_ && controlsEnabled_) {
            // The release after entering arms the spot; the next one leaves it.
            if (inCover_) {
                Hide(spot);
                // Cleared only after Hide, which reads inCover_ to choose between entering and
                // leaving.
                inCover_ = false;
            } else {
                inCover_ = true;
            }
        }
        return;
    }
    inCover_ = true;
    if (!aiming_) {
        ChangeAnimation(walking_ ? CrouchWalk_AnimID : CrouchIdle_AnimID);
    }
    LeaveLight();
}

void PlayerC::Hide(HidableC& spot) {
    if (inCover_) {
        LeaveSpot(spot);
    } else {
        EnterSpot(spot);
    }
}

// The player's mesh is switched off and a display object from the creator stands in for it, kept
// in hideDisplay_ so that LeaveSpot can destroy it. Without a creator or template the player is
// simply not drawn.
void PlayerC::EnterSpot(HidableC& spot) {
    inSpot_ = true;
    walking_ = false;
    if (!crouched_) {
        crouched_ = true;
        StopWalkSound();
        StopCrouchWalkSound();
        PlaySound(Crouch_SoundID);
        ChangeAnimation(HideIdle_AnimID);
    }
    body_->SetPosition(spot.GetHidePosition());
    // Speed left over from walking would otherwise carry the body off the hide position.
    body_->ClearVelocity();
    if (mesh_ != nullptr) {
        mesh_->Disable_Mesh();
    }
    if (shadow_ != nullptr) {
        shadow_->GetMesh().Hide();
    }
    if (Entity* display = creator_ != nullptr ? creator_->CreateObject(Hide_Prefab_ID) : nullptr) {
        hideDisplay_ = display->Handle();
        if (MeshC* displayMesh = display->GetComponent<MeshC>()) {
            displayMesh->SetFacingLeft(flipped_);
            displayMesh->SetOffset(spot.GetHideOffset());
        }
    }
    spot.BlockIndicate();
    StopAiming();
    LeaveLight();
}

void PlayerC::LeaveSpot(HidableC& spot) {
    inSpot_ = false;
    if (crouched_) {
        crouched_ = false;
        StandUpAnimation();
    }
    if (mesh_ != nullptr) {
        mesh_->Enable_Mesh();
    }
    if (shadow_ != nullptr) {
        shadow_->GetMesh().Show();
    }
    if (Entity* display = hideDisplay_.Get()) {
        display->Destroy();
    }
    // Reset even if the display is already gone, so no stale handle is left for the next visit.
    hideDisplay_ = EntityHandle();
    spot.UnblockIndicate();
}
