#pragma once

#include "core/Vector2D.h"
#include "events/Event.h"
#include "world/Component.h"

// A point that energy lines and the thrown energy ball connect to.
class SocketC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Socket;

    SocketC();
    ~SocketC() override;

    // Takes the offset of the sibling particle system or line emitter when asked to (the emitter's wins).
    void Initialize() override;

    // The connection point: the owner's position plus Offset.
    Vector2D GetPosition() const;

    bool Particle_Offset = false;
    bool Line_Emitter_Offset = false;
    EventList Collision_Events;
    bool Ball_Collide = true;
    Vector2D Offset;
};
