/*
 * Runs one scene as a state on the game's state stack and turns requests for another scene into
 * pushes, pops or changes of state. Update steps the spaces, then checks the request flag in the
 * global state and hands over to SwitchScene; Draw shows one graphics view per visible space.
 * LoadSceneFile ends in Leave when a file gives nothing to show, and from then on leaving_ stops
 * both Update and Draw. Init and Cleanup bracket the time that goes into the level statistics.
 */
#include "world/SceneLoader.h"

#include <chrono>
#include <optional>
#include <sstream>

#include "core/GamePath.h"
#include "core/WarningBox.h"
#include "core/Model.h"
#include "platform/Headless.h"
#include "render/Graphics.h"
#include "world/GameScene.h"
#include "world/LoadingScene.h"
#include "world/MenuScene.h"

namespace {

constexpr double kTicksPerSecond = 10000000.0;
// A frame above this limit is skipped whole, not shortened: the spaces stand still and a requested
// scene change waits for a later frame. Exactly 1.0 still runs.
constexpr float kLongestFrame = 1.0f;

} // namespace

std::uint64_t SceneLoader::ClockTicks() {
    if (IsHeadlessRun()) {
        // Multiplying before dividing keeps rounding from adding up: frame 90 gives 900,000,000 /
        // 60 = 15,000,000 ticks, or 1.5 seconds, where dividing first would give 14,999,940.
        return static_cast<std::uint64_t>(Model::Instance()->GetWindow().GetFrame()) * 10000000ull / 60ull;
    }
    // The steady clock does not run backwards, so the unsigned difference taken in Cleanup cannot
    // wrap.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100);
}

namespace {

void SelectMainView() {
    if (Graphics* graphics = Graphics::Current()) {
        graphics->SetCurrentView(0);
    }
}

bool IsSaveFilePath(const std::string& path) {
    std::string relative;
    return IsInsideGameFolder(path) && RelativeToFolder(path, "SaveFile", relative);
}

} // namespace

SceneLoader* SceneLoader::Current() {
    return dynamic_cast<SceneLoader*>(Model::Instance()->GetGameStateManager().GetCurrentState());
}

// The initialisers run in the order the members are declared: ownKind_ reads the sceneName_
// member, because the parameter has been moved from by then, and debugWindows_ needs mainSpace_ to
// exist.
SceneLoader::SceneLoader(std::string sceneName, bool overlay)
    : mainSpace_(std::make_unique<Space>(0)), sceneName_(std::move(sceneName)),
      ownKind_(KindFromName(sceneName_, SceneKind::None)), overlay_(overlay),
      debugWindows_(mainSpace_->GetEntityList()) {
    Model& model = *Model::Instance();
    model.GetLogger().Log(true, 0, SceneKindName(ownKind_));
    if (!overlay_) {
        Audio& audio = model.GetAudio();
        audio.UnloadSFX();
        audio.UnloadLSFX();
        audio.UnloadOneShots();
    }
}

SceneLoader::~SceneLoader() {
    GlobalState& global = Model::Instance()->GetGlobalState();
    if (clearSavedData_) {
        global.ClearAllSavedValues();
        global.ClearGlobalVariables();
    }
    global.switchingAllowed = false;
    debugWindows_.Destroy();
    while (!addedSpaces_.empty()) {
        addedSpaces_.erase(addedSpaces_.begin());
    }
    mainSpace_.reset();
    // Popped last, after the spaces are gone, and only if EnterViews pushed, so a push is matched
    // by one pop.
    if (viewsPushed_ && Graphics::Current() != nullptr) {
        Graphics::Current()->PopViews();
    }
}

bool SceneLoader::IsPausedGameplay() const {
    return (ownKind_ == SceneKind::InGame || ownKind_ == SceneKind::Hud) && Model::Instance()->IsPaused();
}

void SceneLoader::EnterViews() {
    if (overlay_ && !viewsPushed_ && Graphics::Current() != nullptr) {
        Graphics::Current()->PushViews();
        viewsPushed_ = true;
    }
}

void SceneLoader::Init() {
    SelectMainView();
    CreateDebugWindows();
    statistics_.name = sceneName_;
    ++statistics_.visited;
    startTime_ = ClockTicks();
    Model::Instance()->GetGlobalState().restartMusic = false;
}

void SceneLoader::Cleanup() {
    Model& model = *Model::Instance();
    model.GetLogger().Log(true, 3, "Cleaning up - ", SceneKindName(ownKind_), "!");
    // The kind is logged above before it is reset; from here on IsPausedGameplay answers false for
    // this scene.
    ownKind_ = SceneKind::None;
    endTime_ = ClockTicks();
    std::ostringstream seconds;
    // A difference of 25,000,000 ticks comes out as "2.5s".
    seconds << static_cast<double>(endTime_ - startTime_) / kTicksPerSecond << "s";
    statistics_.timeSpent = seconds.str();
    model.GetLevelStats().Merge(statistics_);
}

void SceneLoader::HandleEvents(GameStateManager&) { Model::Instance()->GetWindow().PumpMessages(); }

void SceneLoader::UpdateSpaces(float dt) {
    mainSpace_->Update(dt);
    for (const std::unique_ptr<Space>& space : addedSpaces_) {
        space->Update(dt);
    }
}

void SceneLoader::Update(GameStateManager& manager) {
    const float dt = Model::Instance()->GetDeltaTime();
    if (dt > kLongestFrame || leaving_) {
        return;
    }
    UpdateSpaces(dt);
    // Checked after the spaces have run, so a request raised during this frame's update is carried
    // out in the same frame.
    if (Model::Instance()->GetGlobalState().levelChangeRequested) {
        SwitchScene(manager);
    }
    SelectMainView();
    DrawDebugWindows();
}

void SceneLoader::Draw(GameStateManager&) {
    Graphics* graphics = Graphics::Current();
    // A scene that is leaving may not have built the views of its spaces.
    if (graphics == nullptr || leaving_) {
        return;
    }
    graphics->SetCurrentView(0);
    graphics->BeginFrame();
    if (mainSpace_->visible) {
        graphics->DrawView(0);
    }
    // Added space i owns view i + 1, as view 0 is the main space's; a hidden space is skipped but
    // keeps its number.
    for (std::size_t i = 0; i < addedSpaces_.size(); ++i) {
        if (addedSpaces_[i]->visible) {
            graphics->DrawView(static_cast<unsigned>(i + 1));
        }
    }
    graphics->DrawTexts();
    graphics->Unbind();
}

Space& SceneLoader::AddSpace() {
    // The number is worked out before the push, so the first added space gets 1, the same index
    // GetSpace takes. The returned reference stays good when the list grows, since the list holds
    // pointers.
    addedSpaces_.push_back(std::make_unique<Space>(static_cast<int>(addedSpaces_.size() + 1)));
    return *addedSpaces_.back();
}

Space* SceneLoader::GetSpace(std::size_t index) {
    if (index == 0) {
        return mainSpace_.get();
    }
    // With two added spaces, index 2 gives the second and index 3 gives null, which is what ends
    // the loops in FindSpace and FindEntity.
    return index <= addedSpaces_.size() ? addedSpaces_[index - 1].get() : nullptr;
}

Space* SceneLoader::FindSpace(const std::string& name) {
    for (std::size_t i = 0; Space* space = GetSpace(i); ++i) {
        if (space->name == name) {
            return space;
        }
    }
    return nullptr;
}

bool SceneLoader::LoadSpace(Space& space, const std::string& path) {
    if (overlay_) {
        space.GetEntityList().SetUsesPhysicsWorld(false);
    }
    return space.Load(path, LevelFile());
}

bool SceneLoader::LoadSceneFile(Space& space, const std::string& path, const std::string& returnName) {
    const bool loaded = LoadSpace(space, path);
    // The return name is stored only on this path, so a scene that fails here is not recorded as
    // one to go back to.
    if (loaded && !space.GetEntityList().GetEntities().empty()) {
        if (!overlay_) {
            Model::Instance()->GetGlobalState().lastLoadedScene = returnName;
        }
        return true;
    }
    if (loaded) {
        Model::Instance()->GetLogger().Log(true, 1, "Scene file \"", path, "\" holds no objects.");
    }
    Leave(path, returnName);
    return false;
}

void SceneLoader::Leave(const std::string& path, const std::string& returnName) {
    leaving_ = true;
    Model& model = *Model::Instance();
    Logger& log = model.GetLogger();
    GameStateManager& manager = model.GetGameStateManager();
    const std::string failed = "Scene file \"" + path + "\" could not be shown";
    if (manager.Depth() > 1) {
        log.Log(true, 1, failed, ": back to the state below.");
        manager.PopState();
        return;
    }
    const std::optional<std::string>& previous = model.GetGlobalState().lastLoadedScene;
    // The comparison prevents an endless loop: if A loaded last and B fails, the game returns to
    // A, but if A itself fails on a reload, going back to A would only fail again, so the game
    // ends.
    if (previous && *previous != returnName) {
        model.PostFloatingText(failed + ": see the log.");
        // An empty name stands for the main menu, which is built directly, without a loading
        // scene.
        if (previous->empty()) {
            log.Log(true, 1, failed, ": back to the main menu.");
            manager.ChangeState(std::make_unique<MenuScene>());
        } else {
            log.Log(true, 1, failed, ": back to \"", *previous, "\".");
            manager.ChangeState(std::make_unique<LoadingScene>(*previous));
        }
        return;
    }
    log.Log(true, 1, failed, " and no scene came before it: the game ends.");
    ShowWarningBox(failed + ": the game cannot go on. The log names what is wrong with it.");
    manager.EndGame(true);
}

Entity* SceneLoader::FindEntity(const std::string& id, bool logMiss) {
    for (std::size_t i = 0; Space* space = GetSpace(i); ++i) {
        if (Entity* entity = space->GetEntityList().FindEntity(id)) {
            return entity;
        }
    }
    if (logMiss) {
        Model::Instance()->GetLogger().Log(true, 1, "Could not find entity id '", id, "' in any scene!");
    }
    return nullptr;
}

void SceneLoader::SwitchScene(GameStateManager& manager) {
    GlobalState& global = Model::Instance()->GetGlobalState();
    // Cleared first, so a request is handled once even when it is refused below.
    global.levelChangeRequested = false;
    const std::string requested = global.nextSceneFile;
    requestedKind_ = KindFromName(requested, ownKind_);
    switch (requestedKind_) {
    case SceneKind::Return:
    case SceneKind::Restart:
        manager.PopState();
        return;
    case SceneKind::ConfirmMenu:
        manager.PushState(std::make_unique<GameScene>("SaveFile/ConfirmMenu.xml", true));
        return;
    case SceneKind::HowToPlay:
        manager.PushState(std::make_unique<GameScene>("SaveFile/HowToPlay.xml", true));
        return;
    case SceneKind::Credits:
        manager.PushState(std::make_unique<GameScene>("SaveFile/CreditsMenu.xml", true));
        return;
    case SceneKind::Settings:
        manager.PushState(std::make_unique<GameScene>("SaveFile/Settings.xml", true));
        return;
    default:
        break;
    }
    // End and the main menu kinds load no file of the requested name, so only the other kinds must
    // lie in the save folder.
    if (requestedKind_ != SceneKind::End && requestedKind_ != SceneKind::MainMenu &&
        requestedKind_ != SceneKind::MainMenuFromConfirm && !IsSaveFilePath(requested)) {
        Model::Instance()->GetLogger().Log(true, 1, "Scene file \"", requested,
                                           "\" is not in the SaveFile folder; the scene stays.");
        // Reset so that GetSceneKind does not report a change that was refused.
        requestedKind_ = SceneKind::None;
        return;
    }
    // Only a change that replaces this scene renames it; its notices go with it.
    sceneName_ = requested;
    Model::Instance()->ClearFloatingTexts();
    if (Graphics* graphics = Graphics::Current()) {
        graphics->Unbind();
    }
    switch (requestedKind_) {
    case SceneKind::End:
        manager.PopState();
        Model::Instance()->GetPhysics().Clear();
        break;
    case SceneKind::MainMenu:
    case SceneKind::MainMenuFromConfirm:
        manager.ChangeState(std::make_unique<MenuScene>());
        break;
    default:
        manager.ChangeState(std::make_unique<LoadingScene>(requested));
        break;
    }
}
