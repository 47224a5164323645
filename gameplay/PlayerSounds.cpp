// Footsteps and breathing of the player.
#include "gameplay/PlayerC.h"

#include <cmath>

#include "audio/SoundC.h"
#include "core/Random.h"
#include "physics/RigidBodyC.h"
#include "world/Entity.h"
#include "world/EntityList.h"

namespace {

// The enemy kinds whose nearness quickens the breathing, in the order they are tested.
constexpr ComponentType kEnemyTypes[] = {ComponentTypes::EnemyDistort, ComponentTypes::EnemyDoll,
                                         ComponentTypes::EnemyMother, ComponentTypes::EnemyPatrolR,
                                         ComponentTypes::EnemyStatic};

} // namespace

// An empty list plays nothing; the test also keeps the upper bound, size minus one, from becoming
// -1.
void PlayerC::PlayRandom(const std::vector<int>& sounds) {
    if (!sounds.empty()) {
        PlaySound(sounds[static_cast<std::size_t>(RandomInt(0, static_cast<int>(sounds.size()) - 1))]);
    }
}

// Must pick the same source as StartFootsteps: the timer if single footstep sounds are given,
// otherwise the loop. The timer is shared with crouched walking, so stopping one can stop the
// other.
void PlayerC::StopWalkSound() {
    if (Walk_Footsteps.empty()) {
        StopLoop(Walk_SoundID);
    } else {
        footstepTimer_.StopLoop();
    }
}

void PlayerC::StopCrouchWalkSound() {
    if (Crouch_Footsteps.empty()) {
        StopLoop(CrouchWalk_SoundID);
    } else {
        footstepTimer_.StopLoop();
    }
}

// Stops both kinds of walking sound first, so a change between upright and crouched never leaves
// two running. With single sounds, one plays at once and the timer brings the later ones.
void PlayerC::StartFootsteps(const std::vector<int>& footsteps, int loop, float interval) {
    StopWalkSound();
    StopCrouchWalkSound();
    if (footsteps.empty()) {
        StartLoop(loop);
        return;
    }
    PlayRandom(footsteps);
    footstepTimer_.SetLoopInterval(interval);
    footstepTimer_.StartLoop();
}

void PlayerC::StartWalkSound() { StartFootsteps(Walk_Footsteps, Walk_SoundID, Walk_Footstep_Interval); }

void PlayerC::StartCrouchWalkSound() {
    StartFootsteps(Crouch_Footsteps, CrouchWalk_SoundID, Crouch_Footstep_Interval);
}

// Chooses the list by the pose at the moment of the step, not the one the walk began with.
void PlayerC::PlayFootstep() {
    PlayRandom(crouched_ || inCover_ ? Crouch_Footsteps : Walk_Footsteps);
    if (!Footstep_Events.empty()) {
        RunEvents(Footstep_Events);
    }
}

// Runs on its own timer, so StopWalkSound does not end it; only Stop_Walk does here.
void PlayerC::Play_Walk(float interval) {
    PlayRandom(Walk_Footsteps);
    walkEventTimer_.SetLoopInterval(interval);
    walkEventTimer_.StartLoop();
}

void PlayerC::Stop_Walk() { walkEventTimer_.StopLoop(); }

// Compares horizontal distance only, so an enemy straight above or below counts as near. Enemies
// without a body are passed over.
bool PlayerC::IsEnemyNear(ComponentType type, float x, float range) const {
    for (const Component* enemy : GetEntityList()->GetComponents(type)) {
        const RigidBodyC* body = enemy->GetOwner()->GetComponent<RigidBodyC>();
        if (body != nullptr && std::fabs(body->Position.x - x) < range) {
            return true;
        }
    }
    return false;
}

// Sounds change only when nearness differs from highBreath_; without that flag the loops would be
// restarted on every call. Calming down plays the closing sound once before the low loop returns.
void PlayerC::UpdateBreathing() {
    if (GetEntityList() == nullptr) {
        return;
    }
    const float x = GetBodyPosition().x;
    bool near = false;
    for (const ComponentType type : kEnemyTypes) {
        if (IsEnemyNear(type, x, Breath_Range)) {
            near = true;
            break;
        }
    }
    if (!highBreath_ && near) {
        highBreath_ = true;
        StopLoop(Low_Breath_Loop);
        StartLoop(High_Breath_Loop);
    } else if (highBreath_ && !near) {
        highBreath_ = false;
        StopLoop(High_Breath_Loop);
        PlaySound(High_Breath_End);
        StartLoop(Low_Breath_Loop);
    }
}
