/*
 * Keeps a charge animation in step with the player's resource count and writes recharged charges
 * back. An update first settles whether the display is on, then finds the player, then hands the
 * count to the charge display and takes a new one from it when a recharge is reported. Once found,
 * the player is reached through a handle instead of another search by name.
 */
#include "gameplay/HUDC.h"

#include "gameplay/PlayerC.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/SceneLoader.h"

HUDC::HUDC() {
    AddField("Recharge_Speed", &Recharge_Speed, "Time taken to recharge each charge");
    AddLink(&mesh_, true);
    AddLink(&animator_, true);
}

HUDC::~HUDC() = default;

void HUDC::Initialize() {
    if (mesh_ != nullptr) {
        mesh_->Enable_Mesh();
    }
}

void HUDC::SetVisible(bool on) {
    visible_ = on;
    if (mesh_ != nullptr) {
        on ? mesh_->Enable_Mesh() : mesh_->Disable_Mesh();
    }
    if (animator_ != nullptr) {
        on ? animator_->Resume() : animator_->Pause();
    }
}

// Until an in-game scene is seen: on in one, off in any other scene, unchanged under a state that is
// not a scene (the editor's play-test).
void HUDC::TestScene() {
    const SceneLoader* scene = SceneLoader::Current();
    if (scene == nullptr) {
        return;
    }
    if (scene->GetOwnKind() == SceneKind::InGame) {
        visible_ = true;
        // From here on Update no longer calls TestScene, so a later SetVisible(false) is not
        // undone by the scene check.
        sceneKnown_ = true;
    } else {
        visible_ = false;
        playerFound_ = false;
    }
}

// Searched quietly: a level without a player is no fault.
Entity* HUDC::FindPlayer() {
    if (!playerFound_) {
        SceneLoader* scene = SceneLoader::Current();
        Entity* found = scene != nullptr ? scene->FindEntity(kPlayerId, false) : nullptr;
        if (found == nullptr) {
            return nullptr;
        }
        player_ = found->Handle();
        playerFound_ = true;
        // ShowCharges calls Start only while the display is not started, so stopping it here lets
        // it begin anew with this player's count.
        charges_.Stop();
    }
    return player_.Get();
}

void HUDC::Update(float /*dt*/) {
    if (!sceneKnown_) {
        TestScene();
    }
    if (!visible_ || animator_ == nullptr) {
        return;
    }
    if (Entity* player = FindPlayer()) {
        if (PlayerC* component = player->GetComponent<PlayerC>()) {
            ShowCharges(*component);
        }
    }
}

void HUDC::ShowCharges(PlayerC& player) {
    if (!charges_.IsStarted()) {
        charges_.Start(*animator_, player.GetResourceCount(), Recharge_Speed);
    }
    // Set on each update and not just at the start, so switching God_Mode takes effect while the
    // animation runs: with Recharge_Speed 6 the value changes from 6 to 1.
    charges_.SetFrameTime(player.God_Mode ? 1 : Recharge_Speed);
    charges_.Follow(player.GetResourceCount());
    if (charges_.Recharge()) {
        player.SetResourceCount(charges_.GetCharges());
    }
}
