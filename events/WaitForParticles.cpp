/*
 * Stops the owner's particle system and gives it the flag to watch; the returned callback
 * withdraws the flag, and an owner without a system yields an empty function.
 */
#include "events/WaitForParticles.h"

#include "render/ParticleSystemC.h"
#include "world/Entity.h"

std::function<void()> WaitForParticles::Watch(Entity& owner, bool* flag) {
    ParticleSystemC* particles = owner.GetComponent<ParticleSystemC>();
    if (particles == nullptr) {
        return nullptr;
    }
    // Withdrawing leaves the system stopped.
    particles->StopAndWatch(flag);
    return [particles] { particles->StopAndWatch(nullptr); };
}
