/*
 * Puts a scene on the engine's state stack for a test, fills its main space from level text and
 * steps the entities by hand. The state manager owns the scene, and the class keeps a plain
 * pointer to it.
 */
#include "PushedScene.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "core/GameStateManager.h"
#include "core/Model.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/SceneLoader.h"
#include "world/Space.h"

namespace {

GameStateManager& Manager() { return Model::Instance()->GetGameStateManager(); }

void Push(std::unique_ptr<GameState> state) {
    Manager().PushState(std::move(state));
    Manager().ApplyRequest();
}

class NotAScene final : public GameState {
public:
    void Init() override {}
    void HandleEvents(GameStateManager&) override {}
    void Update(GameStateManager&) override {}
    void Draw(GameStateManager&) override {}
};

} // namespace

PushedScene::PushedScene(const std::string& sceneName) {
    auto scene = std::make_unique<SceneLoader>(sceneName);
    // Taken before the move, which leaves the unique pointer empty. It stays usable until the
    // stack is cleared.
    scene_ = scene.get();
    Push(std::move(scene));
}

// Empties the whole stack, so states pushed on top of the scene go too.
PushedScene::~PushedScene() { Manager().ClearAll(); }

EntityList& PushedScene::Load(const std::string& levelText) {
    tinyxml2::XMLDocument document;
    // An EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used in
    // this function.
    EXPECT_EQ(document.Parse(levelText.c_str()), tinyxml2::XML_SUCCESS) << levelText;
    EntityList& list = List();
    list.SetUsesPhysicsWorld(false);
    list.LoadLevel(document);
    list.SetupComponents();
    return list;
}

EntityList& PushedScene::List() { return scene_->GetMainSpace().GetEntityList(); }

Entity& PushedScene::Find(const std::string& id) {
    Entity* entity = List().FindEntity(id);
    if (entity == nullptr) {
        // A reference cannot stand for "not found", so a missing id ends the test here.
        throw std::runtime_error("no entity " + id + " in the scene");
    }
    return *entity;
}

void PushedScene::Step(int steps) {
    for (int step = 0; step < steps; ++step) {
        List().UpdateEntities(EntityList::kStep);
    }
}

void PushStateThatIsNotAScene() { Push(std::make_unique<NotAScene>()); }
