#pragma once

#include <string>

#include "events/Event.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

// The general trigger of the levels: runs one of its event lists on initialisation, interaction,
// activation, a contact with a chosen kind of object and its end, the player's first touch, a
// count reaching its maximum, or a global variable holding a chosen value. An electric trigger
// links its line emitter to the first open socket it touches.
class ParticleSystemC;

class EventObject final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::EventObject;

    EventObject();
    ~EventObject() override;

    void Initialize() override;
    void OnCollision(Entity* other) override;
    void OnCollisionExit(Entity* other) override;

    void Interact();
    void Activate();
    int GetCount() const { return count_; }
    // The particle system taken over through an electric socket link, or null.
    ParticleSystemC* LinkedParticleSystem() const;

    bool OneWayCollision = false;
    bool ExitLeft = false;
    bool TouchOnce = false;
    bool CollideOnce = false;
    bool CollideEnabled = true;
    bool IsElectric = false;
    bool CollisionMatrix = false;
    float VariableValue = 1.0f;
    int CollisionObjectType = 27; // component type minus one until Initialize converts it
    EventList InitializeEvent;
    EventList InteractEvent;
    EventList ActivateEvent;
    EventList CollisionEvent;
    EventList CollisionExitEvent;
    EventList TouchEvent;
    EventList CompanionEvent;
    EventList CountEvent;
    EventList GlobalVariableEvent;
    bool InteractEnabled = true;
    bool ActivateEnabled = true;
    bool CompanionEnabled = true;
    int MaxCount = 0;
    std::string CollisionIdentifier;
    std::string GlobalVariable;

private:
    void Adjust_Interact_Enabled(bool enabled) { InteractEnabled = enabled; }
    void Adjust_Collide_Enabled(bool enabled) { CollideEnabled = enabled; }
    void Adjust_Count(int amount);
    void Disable_Other_PS();
    bool MatchesCollisionType(Entity& other) const;
    bool LeftOnExitSide(Entity& other) const;
    // Links to the socket the other entity holds when it is open for a connection.
    void LinkToSocket(Entity& other);

    bool touched_ = false;
    bool collided_ = false;
    bool typeConverted_ = false;
    int count_ = 0;
    EntityHandle collider_;
    // The socket entity whose particle system the electric link took over.
    EntityHandle linkedParticles_;
};
