#pragma once

#include <string>

#include "events/Event.h"

class MeshObject;

// "Move_BG": sets the drift of a named background decoration and of the decorations bound to it.
class MoveBG final : public Event {
public:
    static constexpr EventType kType = EventTypes::MoveBG;

    MoveBG();
    void Start() override;

    std::string Target_Name;
    float Velocity = 0.0f;
    bool Vertical = false;
    bool Parellax = false;

private:
    void Apply(MeshObject& decoration) const;
};
