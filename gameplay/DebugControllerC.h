#pragma once

#include <string>

#include "core/Vector2D.h"
#include "events/Event.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class ControllerC;
class MeshC;
class RigidBodyC;

// Moves its body with the held direction actions, or pins it to another entity (a free camera body
// or a follower). A level without a player takes its entity as the player entity.
class DebugControllerC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::DebugController;

    DebugControllerC();
    ~DebugControllerC() override;

    // Finds the followed entity once; runs Controller_Events when a gamepad answers.
    void Initialize() override;
    void Update(float dt) override;

    float Speed = 0.0f;
    std::string Follow_Entity;
    Vector2D Offset;
    bool Change_On_Move = false;
    EventList Controller_Events;

private:
    void Follow(const Entity& followed);
    void Steer();

    RigidBodyC* body_ = nullptr;
    ControllerC* controller_ = nullptr;
    MeshC* mesh_ = nullptr;
    EntityHandle followed_;
};
