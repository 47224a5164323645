#pragma once

#include <string>

#include "core/Vector2D.h"
#include "events/UnbuiltEvent.h"

// "Move_Object": moves an object along an eased path.
// Its parameters only, until what it acts on exists.
class MoveObject final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::MoveObject;

    MoveObject() {
        AddField("Initial_Pos", &Initial_Pos, "Relative to currentPosition");
        AddField("Movement_Speed", &Movement_Speed, "");
        AddField("Destination", &Destination, "This will be ignored if the movement speed is not (0, 0)!");
        AddField("Duration", &Duration, "");
        AddField("Ease_In", &Ease_In, "");
        AddField("Ease_Out", &Ease_Out, "");
        AddField("TargetID", &TargetID, "If value is empty, target is itself.");
    }

    Vector2D Initial_Pos;
    Vector2D Movement_Speed;
    Vector2D Destination;
    float Duration = 3.0f;
    bool Ease_In = false;
    bool Ease_Out = false;
    std::string TargetID;
};
