/*
 * Builds level XML from small text pieces and runs it through the engine's own loading, update and
 * physics code. The ObjectXml functions return fragments that nest: components go into a Gridbox,
 * gridboxes into Level. ObjectLevel parses the result, then steps the entities and the physics
 * world. The physics world, the global state and the recorded tags are shared by the whole
 * process, so they are reset here to keep one test from reaching into the next.
 */
#include "support/ObjectLevel.h"

#include <gtest/gtest.h>

#include "core/GlobalState.h"
#include "core/Model.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "support/TagEvent.h"
#include "world/Component.h"
#include "world/Entity.h"
#include "world/GeneralCallableFunction.h"
#include "world/IdentifierC.h"

namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

} // namespace

namespace ObjectXml {

std::string Level(const std::string& gridboxes, const std::vector<LayerPair>& apart) {
    // In the order the physics world reads them: rows 7 down to 0, each from column 0 to the row.
    std::string matrix;
    // The names count up in reading order: with eight layers c0 is the pair (7, 0), c7 is (7, 7),
    // c8 is (6, 0) and c35 is (0, 0). Each pair appears once, so the test below accepts a
    // LayerPair given either way round.
    int next = 0;
    for (int row = UPhysics::LayerCount - 1; row >= 0; --row) {
        for (int column = 0; column <= row; ++column) {
            bool collides = true;
            for (const LayerPair& pair : apart) {
                if ((pair.a == row && pair.b == column) || (pair.a == column && pair.b == row)) {
                    collides = false;
                }
            }
            const std::string name = "c" + std::to_string(next++);
            matrix += "<" + name + ">" + Bool(collides) + "</" + name + ">";
        }
    }
    return "<Root><Windows><Collision_Matrix><bools>" + matrix + "</bools></Collision_Matrix><Prefabs><vec2ds>" +
           "<Grid_WH x=\"" + std::to_string(kColumns) + "\" y=\"" + std::to_string(kRows) +
           "\"/></vec2ds></Prefabs></Windows>" + gridboxes + "</Root>";
}

// Cells are numbered column by column, so column 2, row 3 becomes 2 * 20 + 3 = 43.
std::string Gridbox(int column, int row, const std::string& components) {
    return "<Gridbox Number=\"" + std::to_string(column * kRows + row) + "\">" + components + "</Gridbox>";
}

std::string Identifier(const std::string& id) { return "<Identifier><strings><ID>" + id + "</ID></strings></Identifier>"; }

std::string Body(const BodySpec& spec) {
    return "<Rigidbody><floats><Mass>" + std::to_string(spec.mass) + "</Mass><Restituition>" +
           std::to_string(spec.restitution) + "</Restituition><Damping>" + std::to_string(spec.damping) +
           "</Damping></floats><ints><Layer>" + std::to_string(spec.layer) +
           "</Layer></ints><bools><Blocking>" + Bool(spec.blocking) + "</Blocking><HasGravity>" + Bool(spec.gravity) +
           "</HasGravity><Logic_Distance>false</Logic_Distance></bools><vec2ds><Hitbox_Size x=\"" +
           std::to_string(spec.cellsWide) + "\" y=\"" + std::to_string(spec.cellsHigh) + "\"/></vec2ds></Rigidbody>";
}

std::string Sprite(float scaleX, float scaleY) {
    return "<Mesh><vec2ds><Size x=\"" + std::to_string(scaleX) + "\" y=\"" + std::to_string(scaleY) +
           "\"/></vec2ds></Mesh>";
}

// The size attribute is taken from the tags, so it agrees with the number of events written. Tags
// go in unescaped and must not hold XML markup characters.
std::string TaggedList(const std::string& name, const std::vector<std::string>& tags) {
    std::string events;
    for (const std::string& tag : tags) {
        events += "<Wait><strings><Tag>" + tag + "</Tag></strings></Wait>";
    }
    return "<" + name + " size=\"" + std::to_string(tags.size()) + "\">" + events + "</" + name + ">";
}

} // namespace ObjectXml

ObjectLevel::ObjectLevel() : tagEvents_(EventFactories(), EventTypes::Wait, &Create<TagEvent, Event>) {
    // The record is static and may still hold tags from an earlier test.
    TagEvent::Recorded().clear();
    Model::Instance()->GetPhysics().Clear();
    GlobalState& global = Model::Instance()->GetGlobalState();
    global.respawn = false;
    global.doorId = -1;
    global.ClearAllSavedValues();
}

ObjectLevel::~ObjectLevel() {
    // The entities go while the physics world is still filled and the scoped Wait factory, a
    // member, still exists.
    list_.reset();
    Model::Instance()->GetPhysics().Clear();
}

void ObjectLevel::Load(const std::string& level, const std::string& levelName) {
    // The old entities must be gone before the document is parsed again and a new list takes over.
    Unload();
    // A parse error fails the test and returns from Load with list_ null; Steps, Find and List
    // need a Load that got past this line.
    ASSERT_EQ(document_.Parse(level.c_str()), tinyxml2::XML_SUCCESS) << level;
    list_ = std::make_unique<EntityList>();
    list_->SetLevelName(levelName);
    list_->LoadLevel(document_);
    list_->SetupComponents();
    // Comes last because the collision matrix is taken from the list that has just been loaded.
    Model::Instance()->GetPhysics().BuildLevel(list_->GetCollisionMatrix());
}

void ObjectLevel::Unload() {
    list_.reset();
    Model::Instance()->GetPhysics().Clear();
}

void ObjectLevel::Steps(int count) {
    for (int i = 0; i < count; ++i) {
        list_->UpdateEntities(kStep);
        Model::Instance()->GetPhysics().Step(kStep);
    }
}

Entity* ObjectLevel::Find(const std::string& id) const { return list_->FindEntity(id); }

Entity& ObjectLevel::Get(const std::string& id) const {
    Entity* entity = Find(id);
    EXPECT_NE(entity, nullptr) << id;
    return *entity;
}

RigidBodyC& ObjectLevel::BodyOf(const std::string& id) const { return *Get(id).GetComponent<RigidBodyC>(); }

void ObjectLevel::Call(ComponentType type, const std::string& function, Entity& target) {
    // A throwaway component of this type serves only to look up its functions; the target supplies
    // the object acted on.
    const std::unique_ptr<Component> registry = CreateComponent(type);
    for (const std::unique_ptr<GeneralCallableFunction>& callable : registry->GetFunctions()) {
        if (callable->GetName() == function) {
            callable->Clone()->Invoke(&target);
            return;
        }
    }
    // An unknown name fails the test without throwing, and the target is left as it was.
    ADD_FAILURE() << "no function " << function;
}

std::vector<std::string> ObjectLevel::Trace() {
    std::vector<std::string> recorded;
    // The swap empties the shared record, so the next call returns only newer tags.
    recorded.swap(TagEvent::Recorded());
    return recorded;
}
