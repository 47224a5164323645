/*
 * Start places the owner, finds the entity to move and settles the destination; Step and Finish
 * then place that entity through PlaceMoved. The entity is fetched by handle each time, since it
 * may be freed during the move. Each position is worked out from start_, so rounding errors do not
 * add up over the steps.
 */
#include "events/MoveObject.h"

#include "events/Easing.h"
#include "events/EventTargets.h"
#include "physics/RigidBodyC.h"
#include "world/TransformC.h"

MoveObject::MoveObject() : TimedEvent(TimingRule::ElapsedBeyond, &elapsed_, &Duration) {
    AddField("Initial_Pos", &Initial_Pos, "Relative to currentPosition");
    AddField("Movement_Speed", &Movement_Speed, "");
    AddField("Destination", &Destination, "This will be ignored if the movement speed is not (0, 0)!");
    AddField("Duration", &Duration, "");
    AddField("Ease_In", &Ease_In, "");
    AddField("Ease_Out", &Ease_Out, "");
    AddField("TargetID", &TargetID, "If value is empty, target is itself.");
}

void MoveObject::Start() {
    Entity& owner = *GetOwner();
    // Turns the field from an offset into an absolute position: (2, 0) on an owner at (10, 5)
    // becomes (12, 5).
    Initial_Pos += owner.GetTransform().position;
    Place(owner, Initial_Pos);
    Entity* moved = OwnerOrTarget(*this, TargetID);
    if (moved == nullptr) {
        SetDone();
        return;
    }
    moved_ = moved->Handle();
    start_ = moved->GetTransform().position;
    // A speed overwrites Destination: (2, 0) over a Duration of 3 from (1, 1) gives (7, 1).
    if (Movement_Speed.IsNonZero()) {
        Destination = start_ + Movement_Speed * Duration;
    }
    delta_ = Destination - start_;
}

void MoveObject::Step(float /*dt*/) {
    if (!PlaceMoved(start_ + EasedOffset(delta_, elapsed_ / Duration, Ease_In, Ease_Out))) {
        SetDone();
    }
}

void MoveObject::Finish() { PlaceMoved(Destination); }

bool MoveObject::PlaceMoved(const Vector2D& position) {
    Entity* moved = moved_.Get();
    if (moved == nullptr) {
        LogMissing(*this, "Moved object");
        return false;
    }
    Place(*moved, position);
    return true;
}

void MoveObject::Place(Entity& entity, const Vector2D& position) {
    if (RigidBodyC* body = entity.GetComponent<RigidBodyC>()) {
        body->SetPosition(position);
    } else {
        entity.GetTransform().position = position;
    }
}
