// Testing cheats: Ctrl+1 switches cheat mode; in it Ctrl+G, Ctrl+T, Ctrl+B and Ctrl+R ask for
// invulnerability, the last door, double speed and a restart, carried out at the end of the step.
#include "gameplay/PlayerC.h"

#include "core/Input.h"
#include "core/Model.h"
#include "events/SceneRequest.h"
#include "gameplay/LevelTransitC.h"
#include "physics/RigidBodyC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/SceneLoader.h"
#include "world/TransformC.h"

namespace {

// Letter and digit keys have their character's code.
constexpr int kCriticalError = 4;

void Announce(const char* text) { Model::Instance()->PostFloatingText(text); }

} // namespace

void PlayerC::ReadCheatKeys() {
    Input& input = Model::Instance()->GetInput();
    if (input.IsCtrlComboReleased('1')) {
        cheatMode_ = !cheatMode_;
        Announce(cheatMode_ ? "CHEAT ACTIVATED!" : "CHEAT DEACTIVATED!");
    }
    if (!cheatMode_) {
        return;
    }
    godRequest_ = godRequest_ || input.IsCtrlComboReleased('G');
    teleportRequest_ = teleportRequest_ || input.IsCtrlComboReleased('T');
    speedRequest_ = speedRequest_ || input.IsCtrlComboReleased('B');
    restartRequest_ = restartRequest_ || input.IsCtrlComboReleased('R');
}

void PlayerC::ProcessCheats() {
    if (!cheatMode_) {
        ResetCheats();
        return;
    }
    if (godRequest_) {
        God_Mode = !God_Mode;
        Announce(God_Mode ? "CHEATER: God Mode has been activated" : "CHEATER: DEACTIVATED GOD MODE");
        godRequest_ = false;
    }
    if (teleportRequest_) {
        TeleportToLastDoor();
        teleportRequest_ = false;
    }
    if (speedRequest_) {
        Walk_Speed *= 2.0f;
        Crouch_Speed *= 2.0f;
        speedDoubled_ = true;
        Announce("CHEATER: Player has gained x2 speed!");
        speedRequest_ = false;
    }
    if (restartRequest_) {
        RequestRestart();
    }
}

void PlayerC::ResetCheats() {
    bool changed = false;
    if (God_Mode) {
        God_Mode = false;
        changed = true;
    }
    if (speedDoubled_) {
        Walk_Speed = savedWalkSpeed_;
        Crouch_Speed = savedCrouchSpeed_;
        speedDoubled_ = false;
        changed = true;
    }
    if (restartRequest_) {
        restartRequest_ = false;
        changed = true;
    }
    if (changed) {
        Announce("ALL CHEATS HAVE BEEN DEACTIVATED!");
    }
}

// The door with the largest number, the later one on equal numbers; none in a level without doors.
void PlayerC::TeleportToLastDoor() {
    if (GetEntityList() == nullptr) {
        return;
    }
    const LevelTransitC* last = nullptr;
    for (const Component* component : GetEntityList()->GetComponents(ComponentTypes::LevelTransit)) {
        const auto* door = static_cast<const LevelTransitC*>(component);
        if (last == nullptr || door->Door_ID >= last->Door_ID) {
            last = door;
        }
    }
    if (last == nullptr) {
        return;
    }
    body_->SetPosition(last->GetOwner()->GetTransform().position);
    Announce("CHEATER: Player has been teleported to the end of the level!");
}

// Stays pending, and is logged again each step, while the top state is not a scene.
void PlayerC::RequestRestart() {
    const SceneLoader* scene = SceneLoader::Current();
    if (scene == nullptr) {
        Model::Instance()->GetLogger().Log(true, kCriticalError, "Current scene is not found!");
        return;
    }
    RequestScene(scene->GetSceneName(), -1);
    Announce("CHEATER: Requested to restart the level!");
    restartRequest_ = false;
}
