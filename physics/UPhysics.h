#pragma once

#include "physics/BoundingBox.h"
#include "physics/ContactList.h"
#include "physics/MovingPairFinder.h"
#include "physics/NarrowPhaseTable.h"
#include "physics/QuadTree.h"
#include "world/Serializable.h"

#include <functional>
#include <utility>
#include <unordered_set>
#include <vector>

class Entity;
class RigidBodyC;

// The physics world: the bodies that take part, a quadtree of the static ones, the contact pools
// and the level's collision-layer matrix. It runs fixed steps of 1/60 s; every overlap is reported to
// both entities, and the layer matrix decides which overlaps are pushed apart.
class UPhysics : public Serializable {
public:
    static constexpr int LayerCount = 8;
    static constexpr float FixedStep = 1.0f / 60.0f;

    explicit UPhysics(const BoundingBox& worldBox);
    ~UPhysics() override;
    UPhysics(const UPhysics&) = delete;
    UPhysics& operator=(const UPhysics&) = delete;

    // Appends the body (no duplicate check).
    void AddBody(RigidBodyC* body);
    // The entity's first rigid body joins the quadtree only.
    void AddStaticObject(Entity* entity);
    // The first body of the owner leaves the world.
    void RemoveBody(Entity* owner);
    void Clear();
    void BuildLevel(const bool collisionMatrix[36]);

    bool CanCollide(const RigidBodyC& a, const RigidBodyC& b) const;
    bool CanEntitiesCollide(Entity* a, Entity* b) const;
    const bool (&GetLayerMatrix() const)[LayerCount][LayerCount] { return layerMatrix; }

    // The engine connects the input's edge gate (open only in the first step of a frame) and the
    // logic-distance test around the camera. Without them no gate is set and every body takes part.
    void SetEdgeGate(std::function<void(bool open)> gate) { edgeGate = std::move(gate); }
    void SetLogicRange(std::function<bool(const Vector2D& position)> range) { logicRange = std::move(range); }

    // Once per frame with the frame's delta time: runs the whole fixed steps owed.
    void Update(float frameSeconds);
    void Step(float dt);
    void Collide(float dt);

    // The pieces of a step, also for stepping the world by other means (tests).
    bool TakesPart(const RigidBodyC& body) const;
    void IntegrateBodies(float dt);
    // Tests one moving body against one static body, or two moving bodies, into the pool; reports
    // an overlap to both entities and takes the contact back when their layers do not collide.
    void CollidePair(RigidBodyC& p, RigidBodyC& q, ContactList& pool);
    // Tests the rays of `from` against the box of `target`.
    void CastRays(RigidBodyC& from, const RigidBodyC& target);
    void FinishStep();

    const std::vector<RigidBodyC*>& GetBodies() const { return bodies; }
    const QuadTree& GetStaticTree() const { return staticTree; }
    ContactList& GetMovingContacts() { return movingContacts; }
    ContactList& GetStaticContacts() { return staticContacts; }
    float GetPenetrationEpsilon() const { return PenetrationEpsilon; }
    float GetCorrectionFraction() const { return correctionFraction; }

private:
    friend class RigidBodyC;

    // A body being destroyed leaves every list and tree of the world.
    void Forget(RigidBodyC& body);
    // A body that leaves the world during a step is skipped for the rest of it, its contacts dropped.
    void LeaveStep(const RigidBodyC& body);
    void Rejoin(const RigidBodyC& body);
    bool Departed(const RigidBodyC* body) const;
    void ForgetDepartures();
    void InsertStatic(RigidBodyC& body);
    void RemoveStatic(RigidBodyC& body);
    // Bodies that were made moving while in the quadtree leave it.
    void DropMovingFromTree();
    void CollideStatics(RigidBodyC& p);
    bool LayersCollide(int a, int b) const;
    void ForgetRayHitsOn(const Entity* entity);
    void ReportContactOverflow();

    float stepAccumulator = 0.0f;
    float frameAccumulator = 0.0f;
    NarrowPhaseTable narrowPhase;
    ContactList movingContacts;
    ContactList staticContacts;
    SecondThread resolveThread; // runs a large pool's velocity pass beside its penetration pass
    QuadTree staticTree;
    bool layerMatrix[LayerCount][LayerCount] = {};
    std::vector<RigidBodyC*> bodies;
    float MaxVelocity = 100.0f;
    float PenetrationEpsilon = 0.0002f;
    float correctionFraction = 0.8f;

    std::function<void(bool)> edgeGate;
    std::function<bool(const Vector2D&)> logicRange;
    std::vector<RigidBodyC*> treeBodies; // every body stored in the quadtree
    std::vector<RigidBodyC*> stepBodies; // the bodies a step goes over; null once one has left
    std::unordered_set<const RigidBodyC*> departed; // bodies that left the world since the step began
    mutable bool badLayerReported = false;
    MovingPairFinder pairFinder;
    std::vector<char> active;
    std::vector<RigidBodyC*> found;
    std::unordered_set<Entity*> updatedOwners;
};
