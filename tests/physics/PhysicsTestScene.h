#pragma once

#include "core/Vector2D.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "world/Component.h"
#include "world/Entity.h"
#include "world/TransformC.h"

#include <memory>
#include <string>
#include <vector>

// Records every collision report its entity receives, as "<own id>><other id>".
class CollisionLog : public Component {
public:
    explicit CollisionLog(std::vector<std::string>& records_) : records(records_) {}
    void OnCollision(Entity* other) override;
    void OnCollisionExit(Entity* other) override;

private:
    std::vector<std::string>& records;
};

// A physics world over the engine's world box with entities that own one rigid body each.
class PhysicsTestScene {
public:
    PhysicsTestScene();

    // A body of the given size in cells at the position; mass 0 makes it static. It is registered
    // with the world, linked and initialised as level loading does, and takes part wherever it is.
    RigidBodyC& Add(const Vector2D& position, const Vector2D& cells = Vector2D(1.0f, 1.0f), float mass = 1.0f,
                    bool addToWorld = true);
    Entity& EntityOf(const RigidBodyC& body) const { return *body.GetOwner(); }
    void Destroy(RigidBodyC& body);
    void Steps(int count);

    UPhysics world;
    std::vector<std::string> reports;
    std::vector<std::unique_ptr<Entity>> entities;
};

// The world box the engine builds.
BoundingBox EngineWorldBox();
