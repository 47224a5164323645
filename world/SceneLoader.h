#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/LevelStatRecord.h"
#include "world/DebugWindowGroup.h"
#include "world/SceneKind.h"
#include "world/Space.h"

class Entity;

// The game state that owns the spaces of one scene, updates and draws them, and carries out the
// scene changes requested by name through the global state.
class SceneLoader : public GameState {
public:
    // An overlay is a menu pushed over a running scene: it leaves that scene's physics world,
    // graphics views (cameras) and sounds as they are, and puts them back when it goes.
    explicit SceneLoader(std::string sceneName = "", bool overlay = false);
    ~SceneLoader() override;

    // The top game state as a scene; null when it is not one.
    static SceneLoader* Current();
    // The scene clock in 100-ns ticks; headless runs count frames, so their times repeat exactly.
    static std::uint64_t ClockTicks();

    int GetStateType() const override { return kSceneLoader; }
    void Init() override;
    void Cleanup() override;
    void HandleEvents(GameStateManager& manager) override;
    void Update(GameStateManager& manager) override;
    void Draw(GameStateManager& manager) override;
    int GetSceneKind() const override { return static_cast<int>(requestedKind_); }

    Space& AddSpace();
    Space& GetMainSpace() { return *mainSpace_; }
    // The main space (index 0), then the added spaces.
    Space* GetSpace(std::size_t index);
    Space* FindSpace(const std::string& name);
    std::string GetSceneName() const { return sceneName_; }
    SceneKind GetOwnKind() const { return ownKind_; }
    bool IsOverlay() const { return overlay_; }
    // The first entity whose identifier is id, in the main space and then the added spaces;
    // a miss is logged unless told otherwise.
    Entity* FindEntity(const std::string& id, bool logMiss = true);
    void SwitchScene(GameStateManager& manager);
    // The debug windows over the main space, built by Init and drawn by Update (shown in editor mode only).
    void CreateDebugWindows() { debugWindows_.Create(); }
    void DrawDebugWindows() { debugWindows_.DrawGroups(); }
    DebugWindowGroup& GetDebugWindows() { return debugWindows_; }

    LevelStatRecord& GetStatistics() { return statistics_; }
    void SetClearSavedData(bool clear) { clearSavedData_ = clear; }

protected:
    static Space& Named(Space& space, const char* name) {
        space.name = name;
        return space;
    }
    // A level scene (or the HUD) while the engine is paused, for instance by an open text box.
    bool IsPausedGameplay() const;
    // An overlay takes a fresh set of graphics views before it loads anything.
    void EnterViews();
    // Loads a file into a space, keeping saved values under this scene's level.
    bool LoadSpace(Space& space, const std::string& path);
    // Loads the scene's own file into its space. A file that does not load or holds no objects
    // makes the scene leave (see Leave) and answers false. A scene that loads is remembered as the
    // one to go back to, by returnName (empty for the main menu), unless it is an overlay.
    bool LoadSceneFile(Space& space, const std::string& path, const std::string& returnName);
    // Set once the scene has asked to be left because its file did not load: it runs no more.
    bool IsLeaving() const { return leaving_; }
    // The file whose saved values the scene's spaces use.
    virtual std::string LevelFile() const { return sceneName_; }
    void UpdateSpaces(float dt);

private:
    // Back to the state below, else to the last scene that loaded unless that is this one (by
    // returnName), else (the first scene) a warning box and the end of the game with a failure status.
    void Leave(const std::string& path, const std::string& returnName);

    std::unique_ptr<Space> mainSpace_;
    std::vector<std::unique_ptr<Space>> addedSpaces_;
    std::string sceneName_;
    SceneKind ownKind_;
    SceneKind requestedKind_ = SceneKind::None;
    bool clearSavedData_ = false;
    bool overlay_;
    bool viewsPushed_ = false;
    bool leaving_ = false;
    // Destroyed before the spaces, whose entities and cameras the windows look at.
    DebugWindowGroup debugWindows_;
    LevelStatRecord statistics_;
    std::uint64_t startTime_ = 0;
    std::uint64_t endTime_ = 0;
};
