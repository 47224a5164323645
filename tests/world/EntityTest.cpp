/*
 * Checks how an entity drives its components: which slots it still calls on a disabled one, how
 * spawned entities are collected, when a collision exit is reported, and what survives cloning,
 * freeing and loading from XML. A probe component records each call in counters and vectors, and
 * the tests read them through a reference while the entity owns the probe. Contacts work in steps:
 * OnCollision adds partners to the current step, and UpdateCollisions closes that step and
 * compares it with the one before.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "world/Component.h"
#include "world/Entity.h"
#include "world/IdentifierC.h"
#include "world/TransformC.h"

namespace {

// Counts the slots the entity calls.
class ProbeC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Alert;

    ProbeC() { SetType(kType); }
    void Initialize() override { ++initialized; }
    void Update(float) override {
        ++updates;
        if (spawnOnUpdate) {
            // The new entity lands in the component's own list. The owning entity is expected to
            // move it to its pending children during the same Update.
            SpawnedEntities().push_back(std::make_unique<Entity>());
        }
    }
    void OnCollision(Entity* other) override { hits.push_back(other); }
    void OnCollisionExit(Entity* other) override { exits.push_back(other); }
    void OnDestroy() override { ++destroyed; }

    int initialized = 0;
    int updates = 0;
    int destroyed = 0;
    bool spawnOnUpdate = false;
    std::vector<Entity*> hits;
    std::vector<Entity*> exits;
};

ProbeC& AddProbe(Entity& entity) {
    auto probe = std::make_unique<ProbeC>();
    // The reference is taken before the move. The entity owns the probe afterwards, so the
    // reference is valid only as long as the entity keeps the component.
    ProbeC& ref = *probe;
    entity.AddComponent(std::move(probe));
    return ref;
}

TEST(Entity, StartsWithItsOwnTransform) {
    Entity entity;
    EXPECT_EQ(entity.id, -1);
    EXPECT_EQ(entity.name, "");
    ASSERT_EQ(entity.GetComponents().size(), 1u);
    EXPECT_EQ(entity.GetComponents()[0]->GetType(), ComponentTypes::Transform);
    EXPECT_EQ(&entity.GetTransform(), entity.GetComponent<TransformC>());
}

TEST(Entity, DisabledComponentsSkipUpdateAndCollisionOnly) {
    Entity entity;
    Entity other;
    ProbeC& probe = AddProbe(entity);
    // Disabled before anything runs, so each counter below tells whether the entity calls that
    // slot regardless of the flag.
    probe.SetDisabled(true);
    probe.spawnOnUpdate = true;
    entity.InitializeComponents();
    entity.Update(1.0f / 60.0f);
    entity.OnCollision(&other);
    // The first call closes the step with the contact, the second closes a step without one, so
    // the exit falls due in the second. The probe gets the exit although it never got the hit.
    entity.UpdateCollisions();
    entity.UpdateCollisions();
    entity.Destroy();
    EXPECT_EQ(probe.initialized, 1);
    EXPECT_EQ(probe.updates, 0);
    EXPECT_TRUE(probe.hits.empty());
    EXPECT_EQ(probe.exits, std::vector<Entity*>{&other});
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_TRUE(entity.IsDestroyed());
}

TEST(Entity, SpawnedEntitiesMoveToPendingChildren) {
    Entity entity;
    ProbeC& probe = AddProbe(entity);
    probe.spawnOnUpdate = true;
    entity.Update(1.0f / 60.0f);
    // The first update spawned one entity. This one is pushed by hand while the probe is disabled,
    // so its Update is skipped but its list is still emptied: 1 + 1 = 2 pending children.
    probe.SetDisabled(true);
    probe.SpawnedEntities().push_back(std::make_unique<Entity>());
    entity.Update(1.0f / 60.0f);
    EXPECT_EQ(entity.PendingChildren().size(), 2u);
    EXPECT_TRUE(probe.SpawnedEntities().empty());
}

TEST(Entity, CollisionExitReportsEndedContactsOfLivePartnersOnly) {
    Entity entity;
    ProbeC& probe = AddProbe(entity);
    Entity stays;
    Entity leaves;
    Entity destroyed;
    auto freed = std::make_unique<Entity>();

    for (Entity* partner : {&stays, &leaves, &destroyed, freed.get()}) {
        entity.OnCollision(partner);
    }
    entity.UpdateCollisions();
    EXPECT_TRUE(probe.exits.empty());

    destroyed.Destroy();
    freed.reset();  // deleted by its list at the end of the step, still among last step's colliders
    // Of the four partners of the last step only one ended its contact and is still alive: stays
    // touches again, destroyed is marked as destroyed, and freed no longer exists.
    entity.OnCollision(&stays);
    entity.UpdateCollisions();
    EXPECT_EQ(probe.exits, std::vector<Entity*>{&leaves});
    // Four hits in the first step plus the second one from stays.
    EXPECT_EQ(probe.hits.size(), 5u);
}

TEST(Entity, HandlesExpireWhenTheEntityIsFreed) {
    auto entity = std::make_unique<Entity>();
    EntityHandle handle = entity->Handle();
    EXPECT_EQ(handle.Get(), entity.get());
    entity.reset();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(EntityHandle().Get(), nullptr);
}

TEST(Entity, CloneCopiesComponentsButNotIdNamePositionOrEvents) {
    Entity source;
    source.id = 117;
    source.name = "crate";
    source.GetTransform().position = Vector2D(0.25f, 0.5f);
    tinyxml2::XMLDocument document;
    source.LoadComponents(ParseRoot(document, "<Identifier><strings><ID>box</ID></strings></Identifier>"), nullptr);
    source.GetComponents().back()->SetDisabled(true);

    std::unique_ptr<Entity> copy = source.Clone();
    EXPECT_EQ(copy->id, -1);
    EXPECT_EQ(copy->name, "");
    EXPECT_FLOAT_EQ(copy->GetTransform().position.x, 0.0f);
    ASSERT_EQ(copy->GetComponents().size(), 2u);
    auto* identifier = copy->GetComponent<IdentifierC>();
    ASSERT_NE(identifier, nullptr);
    EXPECT_EQ(identifier->id, "box");
    // The disabled flag travels with the copied component, while the owner is the new entity.
    EXPECT_TRUE(identifier->IsDisabled());
    EXPECT_EQ(identifier->GetOwner(), copy.get());
}

TEST(Entity, LoadComponentsSkipsUnknownNamesAndKeepsTheFirstTransform) {
    Entity entity;
    ComponentIndex index;
    tinyxml2::XMLDocument document;
    document.Parse("<Root><Mesh/><mesh/><Transform/><Identifier><strings><ID>x</ID></strings></Identifier></Root>");
    LogCapture log;
    entity.LoadComponents(document.FirstChildElement()->FirstChildElement(), &index);
    EXPECT_EQ(log.CountContaining("ERROR:: Component name(mesh) does not exist in the library!"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    // The entity's own transform, Mesh, the second Transform and Identifier. The lower-case mesh
    // adds only a log line.
    ASSERT_EQ(entity.GetComponents().size(), 4u);
    EXPECT_EQ(entity.GetComponent(ComponentTypes::Transform), entity.GetComponents()[0].get());
    // The loaded transform does not replace the constructor's one at place 0; it is reachable as
    // the second of its type.
    EXPECT_NE(entity.GetComponent(ComponentTypes::Transform, 1), nullptr);
    EXPECT_EQ(index[ComponentTypes::Mesh].size(), 1u);
    EXPECT_EQ(index[ComponentTypes::Identifier].at(0)->GetOwner(), &entity);
    EXPECT_EQ(entity.GetComponent<IdentifierC>()->id, "x");
}

} // namespace
