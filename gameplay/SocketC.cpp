/*
 * Registers a connection point's fields and works out where it lies. Initialize may replace Offset
 * with a sibling component's, and GetPosition adds Offset to the owner's position at each call.
 */
#include "gameplay/SocketC.h"

#include "render/LineEmitterC.h"
#include "render/ParticleSystemC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

SocketC::SocketC() {
    AddField("Particle_Offset", &Particle_Offset, "");
    AddField("Line_Emitter_Offset", &Line_Emitter_Offset, "");
    AddField("Collision_Events", &Collision_Events, "");
    AddField("Ball_Collide", &Ball_Collide, "Whether it gets actiavted by the energy ball.");
    AddField("Offset", &Offset, "Will be overridden by any other booleans.");
}

SocketC::~SocketC() = default;

void SocketC::Initialize() {
    const Entity* owner = GetOwner();
    if (owner == nullptr) {
        return;
    }
    // A flag whose sibling is missing leaves Offset as it was.
    if (const ParticleSystemC* particles = owner->GetComponent<ParticleSystemC>(); Particle_Offset && particles) {
        Offset = particles->GetOffset();
    }
    if (const LineEmitterC* emitter = owner->GetComponent<LineEmitterC>(); Line_Emitter_Offset && emitter) {
        Offset = emitter->GetOffset();
    }
}

Vector2D SocketC::GetPosition() const {
    // Without an owner or a transform, Offset alone is returned.
    const TransformC* transform = GetOwner() != nullptr ? GetOwner()->GetComponent<TransformC>() : nullptr;
    return transform != nullptr ? transform->position + Offset : Offset;
}
