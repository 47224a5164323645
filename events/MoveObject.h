#pragma once

#include <string>

#include "core/Vector2D.h"
#include "events/TimedEvent.h"
#include "world/EntityHandle.h"

class Entity;

// "Move_Object": places its owner at an offset, then moves the owner, or the entity of the given
// IdentifierC ID, to a destination over Duration, eased in, out or both.
class MoveObject final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::MoveObject;

    MoveObject();
    void Start() override;

    Vector2D Initial_Pos;
    Vector2D Movement_Speed;
    Vector2D Destination;
    float Duration = 3.0f;
    bool Ease_In = false;
    bool Ease_Out = false;
    std::string TargetID;

private:
    void Step(float dt) override;
    void Finish() override;
    // Through the entity's first rigid body when it has one, else its transform.
    static void Place(Entity& entity, const Vector2D& position);
    // Places the moved object; false when it has been freed meanwhile.
    bool PlaceMoved(const Vector2D& position);

    EntityHandle moved_;
    Vector2D start_;
    Vector2D delta_;
    float elapsed_ = 0.0f;
};
