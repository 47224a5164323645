/*
 * Loads the level and the loading screen into two spaces, then watches the texture queue until the
 * game scene can take over. Init records how many textures wait once both files are loaded, and
 * Update measures progress against that number. The change happens when the queue is empty and the
 * shortest show time is over, or when the longest wait has passed. The level built here is only
 * for queuing; the game scene is created afresh from the same path.
 */
#include "world/LoadingScene.h"

#include <algorithm>

#include "core/Model.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/TextC.h"
#include "render/View.h"
#include "world/Entity.h"
#include "world/GameScene.h"

LoadingScene::LoadingScene(const std::string& levelPath)
    : level_(&GetMainSpace()), screen_(&AddSpace()), levelPath_(levelPath) {}

LoadingScene::~LoadingScene() { Model::Instance()->GetPhysics().Clear(); }

void LoadingScene::Init() {
    Model& model = *Model::Instance();
    Graphics* graphics = Graphics::Current();
    if (graphics != nullptr) {
        graphics->MoveUnusedTexturesToEnd();
    }
    GlobalState& global = model.GetGlobalState();
    // Read before the level loads and written back afterwards, so the next scene finds the flag as
    // it was whatever the load does to it.
    const bool respawn = global.respawn;
    global.switchingAllowed = true;
    if (!LoadSceneFile(*level_, levelPath_, levelPath_)) {
        return;
    }
    global.respawn = respawn;
    model.GetAudio().StopAllSFX();
    model.GetPhysics().Clear();
    LoadSpace(*screen_, "SaveFile/Loading.xml");
    // Hidden and inactive, the level neither plays nor shows behind the percentage.
    level_->active = false;
    level_->visible = false;
    if (Camera* camera = level_->GetCamera()) {
        camera->frameMesh.tint.w = 0.0f;
    }
    SceneLoader::Init();
    if (Entity* text = screen_->GetEntityList().FindEntity("LoadingText")) {
        loadingText_ = text->GetComponent<TextC>();
    }
    // Taken after both files are loaded, so textures queued by the loading screen itself count
    // too. Without graphics there is nothing to wait for.
    queuedAtStart_ = graphics != nullptr ? static_cast<int>(graphics->LoadQueueLength()) : 0;
    // With nothing queued the first Update changes scene at once, so the screen is made
    // transparent to avoid a flash.
    if (queuedAtStart_ == 0) {
        if (graphics != nullptr) {
            graphics->GetView(static_cast<unsigned>(screen_->GetId()))->opacity = 0.0f;
        }
        if (loadingText_ != nullptr) {
            loadingText_->color.w = 0.0f;
        }
    }
}

// With 8 queued and 3 still waiting, 5 / 8 gives 62.5, cut to 62. If more textures join and 10
// wait, the result is negative and clamps to 0. A start count of 0 returns early, which also
// avoids dividing by zero.
int LoadingScene::Percentage(int queuedAtStart, int waiting) {
    if (queuedAtStart <= 0) {
        return 100;
    }
    const int percent = static_cast<int>(static_cast<double>(queuedAtStart - waiting) / queuedAtStart * 100.0);
    return std::clamp(percent, 0, 100);
}

void LoadingScene::SetText(const std::string& text) {
    if (loadingText_ != nullptr) {
        loadingText_->Change_Text(text);
    }
}

void LoadingScene::Update(GameStateManager& manager) {
    if (IsLeaving()) {
        return;
    }
    Model& model = *Model::Instance();
    const float dt = model.GetDeltaTime();
    remaining_ -= dt;
    waited_ += dt;
    Graphics* graphics = Graphics::Current();
    const int waiting = graphics != nullptr ? static_cast<int>(graphics->LoadQueueLength()) : 0;
    if (waiting == 0 || waited_ > kLongestWait) {
        if (waiting != 0) {
            model.GetLogger().Log(true, 1, "Loading screen stopped waiting for ", waiting, " textures.");
        }
        SetText("100%");
        // Holds a finished screen until its shortest time is over: a queue emptied after 0.7
        // seconds shows 100% for about 1.3 more. A timeout skips this, as does a start with an
        // empty queue.
        if (waiting == 0 && !(remaining_ < 0.0f) && queuedAtStart_ > 0) {
            SceneLoader::Update(manager);
            return;
        }
        manager.ChangeState(std::make_unique<GameScene>(levelPath_));
        return;
    }
    if (loadingText_ == nullptr) {
        return;
    }
    SetText(std::to_string(Percentage(queuedAtStart_, waiting)) + "%");
    SceneLoader::Update(manager);
}
