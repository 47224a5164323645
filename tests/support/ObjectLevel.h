#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "events/Event.h"
#include "support/ScopedFactory.h"
#include "world/EntityList.h"
#include "world/Factories.h"

class Entity;
class RigidBodyC;

// Level text for the gameplay object tests: a 40 x 20 grid whose layers all collide but for the
// pairs given, and one object per cell given by column and row (row 0 at the bottom).
namespace ObjectXml {
constexpr int kColumns = 40;
constexpr int kRows = 20;

struct LayerPair {
    int a;
    int b;
};

std::string Level(const std::string& gridboxes, const std::vector<LayerPair>& apart = {});
std::string Gridbox(int column, int row, const std::string& components);
std::string Identifier(const std::string& id);
struct BodySpec {
    float cellsWide = 1.0f;
    float cellsHigh = 1.0f;
    float mass = 1.0f; // 0 makes the body static
    int layer = 0;
    bool gravity = false;
    bool blocking = true;
    float restitution = 0.0f;
    float damping = 0.01f; // 0 keeps the velocity
};
std::string Body(const BodySpec& spec);
std::string Sprite(float scaleX, float scaleY);
// An event list of one event per tag; each records its tag when it starts (see ObjectLevel::Trace).
std::string TaggedList(const std::string& name, const std::vector<std::string>& tags);
} // namespace ObjectXml

// A level loaded as a scene space loads it, with the engine's physics world built over it.
// Step runs one fixed step as a frame does: the entities first, then the physics.
// The "Wait" events of its lists record their tag when they start and are done at once.
class ObjectLevel {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    ObjectLevel();
    ~ObjectLevel();

    void Load(const std::string& level, const std::string& levelName = "SaveFile/ObjectLevel.xml");
    // Removes every entity as leaving the level does (saved values are stored).
    void Unload();
    void Steps(int count);
    void Step() { Steps(1); }

    Entity* Find(const std::string& id) const;
    Entity& Get(const std::string& id) const;
    RigidBodyC& BodyOf(const std::string& id) const;
    EntityList& List() { return *list_; }

    // Calls a component function by name on the target, as an Activate_Function event does.
    static void Call(ComponentType type, const std::string& function, Entity& target);
    // The tags recorded since the last call, then cleared.
    static std::vector<std::string> Trace();

private:
    ScopedFactory<EventFactoryMap> tagEvents_;
    tinyxml2::XMLDocument document_;
    std::unique_ptr<EntityList> list_;
};
