/*
 * Builds small worlds for the physics tests: Add creates an entity with one rigid body and a
 * CollisionLog, Steps advances the world, and the log writes what the entity is told into the
 * scene's shared reports.
 */
#include "PhysicsTestScene.h"

#include "world/TransformC.h"

#include <algorithm>

void CollisionLog::OnCollision(Entity* other)
{
    records.push_back(std::to_string(GetOwner()->id) + ">" + std::to_string(other->id));
}

void CollisionLog::OnCollisionExit(Entity* other)
{
    records.push_back(std::to_string(GetOwner()->id) + " left " + std::to_string(other->id));
}

BoundingBox EngineWorldBox() { return BoundingBox(Vector2D(2.0f, 2.0f), 1); }

PhysicsTestScene::PhysicsTestScene() : world(EngineWorldBox()) {}

RigidBodyC& PhysicsTestScene::Add(const Vector2D& position, const Vector2D& cells, float mass, bool addToWorld)
{
    auto entity = std::make_unique<Entity>();
    // Ids count up from 0 in the order of Add, which holds as long as nothing is added after a
    // Destroy.
    entity->id = static_cast<int>(entities.size());
    entity->GetTransform().position = position;
    auto body = std::make_unique<RigidBodyC>();
    body->SetType(RigidBodyC::kType);
    body->Hitbox_Size = cells;
    body->Mass = mass;
    body->Logic_Distance = false;
    // The reference survives the move, as only the pointer to the heap object changes hands.
    RigidBodyC& added = *body;
    entity->AddComponent(std::move(body));
    entity->AddComponent(std::make_unique<CollisionLog>(reports));
    entity->LinkComponents();
    if (addToWorld)
        world.AddBody(&added);
    entity->InitializeComponents();
    entities.push_back(std::move(entity));
    return added;
}

void PhysicsTestScene::Destroy(RigidBodyC& body)
{
    // Read before the erase, which frees the body together with its entity.
    Entity* owner = body.GetOwner();
    entities.erase(std::find_if(entities.begin(), entities.end(),
                                [owner](const std::unique_ptr<Entity>& e) { return e.get() == owner; }));
}

void PhysicsTestScene::Steps(int count)
{
    for (int i = 0; i < count; ++i)
        world.Step(UPhysics::FixedStep);
}
