#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ai/PlayerLink.h"
#include "ai/StateSoundEntries.h"
#include "core/Timer.h"
#include "core/Vector2D.h"
#include "render/Mesh.h"
#include "world/Component.h"

class AnimatorC;
class InteractableC;
class MeshC;
class RigidBodyC;
class TransformC;

// A non-player character: walks its route back and forth, waiting at each point, and stops to talk
// when its interactable is used: it faces the player and stands while the conversation pauses the
// game, lingers, then turns back and walks on.
class NPC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::NPC;

    enum State { Idle = 0, Wander, Communicate, Alerted, Linger };

    NPC();
    ~NPC() override;

    void Initialize() override;
    void Update(float dt) override;

    // The player talks to the character.
    void Interact();

    State GetState() const { return state_; }
    // Waiting at a route point for the next leg.
    bool IsWaiting() const { return state_ == Wander && entered_; }
    // The route point the current leg starts from.
    std::size_t CurrentPoint() const { return currentPoint_; }
    float LegEndX() const { return legEnd_.x; }
    const std::vector<StateSound>& Sounds() const { return sounds_; }
    // Shared by every character of the process.
    static bool RouteGoesForward() { return routeForward_; }

    bool Walking_Active = false;
    std::vector<Vector2D> Wandering_Positions;
    std::vector<std::string> Sound_Array;
    float Walking_Duration = 0.0f;
    float Linger_Duration = 0.0f;
    float Walking_Speed = 0.0f;
    std::string Alert_Texture;
    float Alerted_Duration = 0.0f;

private:
    float X() const;
    // Walks only with a route of at least two points.
    bool Walks() const { return Walking_Active && Wandering_Positions.size() >= 2; }
    void FaceToward(float d);
    void Enter(State state);
    void Animate(int state);
    void ResumeAnimator();
    void PauseAnimator();
    void SetLeg(const Vector2D& start, const Vector2D& end);

    void StepIdle();
    void StepWander(float dt);
    void StepCommunicate();
    void StepLinger();

    // Timer callbacks.
    void NextLeg();
    void Nothing() {}

    MeshC* mesh_ = nullptr;
    RigidBodyC* body_ = nullptr;
    TransformC* transform_ = nullptr;
    AnimatorC* animator_ = nullptr;
    // Required so that a character without one is logged; the interactable calls Interact.
    InteractableC* interactable_ = nullptr;
    PlayerLink player_;

    State state_ = Idle;
    bool entered_ = false;
    std::size_t currentPoint_ = 0;
    Vector2D legStart_;
    Vector2D legEnd_;
    Vector2D moveDirection_;
    Mesh alertMesh_;
    std::vector<StateSound> sounds_;
    Timer wait_;
    Timer linger_;

    static bool routeForward_;
};
