#pragma once

#include "audio/Audio.h"
#include "core/ConfigData.h"
#include "core/DebugSettings.h"
#include "core/FrameRateController.h"
#include "core/GameStateManager.h"
#include "core/GlobalState.h"
#include "core/GuiContext.h"
#include "core/Input.h"
#include "core/LevelStats.h"
#include "core/Logger.h"
#include "core/TimingBuckets.h"
#include "core/Window.h"
#include "editor/EditorHistory.h"
#include "physics/UPhysics.h"
#include "render/EngineRenderHost.h"
#include "render/FloatingTextList.h"
#include "render/Graphics.h"
#include "world/Factories.h"

#include <cstdint>
#include <memory>
#include <string>

class ConsoleLog;

// The engine object: owner of every engine service, reached everywhere through Model::Instance.
// Instance builds the members only; the entry point then calls Open, Init and Run.
class Model {
public:
    // Creates the engine object on first use; its address is visible before its members are built,
    // so a member built later can already log.
    static Model* Instance();
    // Destroys the engine object (files written, states cleaned up, log file last) and forgets it.
    static void Destroy();

    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Loads the configuration (a missing file ends the process through the fatal exit) and opens the
    // window with its context.
    void Open();
    // Sets up the GUI, requests the first game state and starts the audio, logging each phase's time.
    void Init();
    // The main loop: until the window or the state stack stops running.
    void Run();
    // One frame of the main loop (benchmarks drive frames one by one).
    void RunFrame();

    Logger& GetLogger() { return logger_; }
    DebugSettings& GetDebugSettings() { return debugSettings_; }
    Input& GetInput() { return input_; }
    Audio& GetAudio() { return audio_; }
    GameStateManager& GetGameStateManager() { return stateManager_; }
    FrameRateController& GetFrameRateController() { return frameClock_; }
    UPhysics& GetPhysics() { return physics_; }
    Window& GetWindow() { return window_; }
    // The renderer, built by Open once the window has its context; null before.
    Graphics* GetGraphics() { return graphics_.get(); }
    // A short notice on screen (controller connected, editor notices).
    void PostFloatingText(const std::string& text);
    // Takes every notice off the screen (a scene gives way to another).
    void ClearFloatingTexts();
    GlobalState& GetGlobalState() { return globalState_; }
    ConfigData& GetConfig() { return config_; }
    LevelStats& GetLevelStats() { return levelStats_; }
    TimingBuckets& GetTimingBuckets() { return buckets_; }
    std::uint64_t& GetFrameTimeTotal() { return frameTimeTotal_; }
    ConsoleLog& GetConsoleLog() { return *consoleLog_; }
    // The level editor's block: undo snapshots, the pending action, the dropped-file path.
    EditorHistory& GetEditorHistory() { return editorHistory_; }

    // 0 while paused, else the frame clock's delta time.
    float GetDeltaTime() const;
    bool IsPaused() const { return frameClock_.IsPaused(); }
    void SetPaused(bool paused) { frameClock_.SetPaused(paused); }
    std::string GetFPSText() const { return frameClock_.GetFPSText(); }

    // kind 0, 1 or 2: the next value of that GUI id counter (reset every frame to 1000, 2000, 3000);
    // -1 for any other kind.
    int NextEditorId(int kind);
    // The three counters back to 1000, 2000, 3000: once a frame by the main loop (and by tests that
    // drive GUI frames themselves), so that a widget keeps its id from frame to frame.
    void ResetEditorIds();

    static ComponentFactoryMap& GetComponentFactories() { return ComponentFactories(); }
    static EventFactoryMap& GetEventFactories() { return EventFactories(); }

private:
    Model();
    ~Model();

    void FeedGuiMouse();
    void SelectMainView();
    // The wheel steps made over the game (not over a GUI window) reach Input.
    void FeedWheel();
    // One step of a pending music cross-fade, driving the current scene's music.
    void StepMusicCrossFade();
    // At shutdown; a file that cannot be written is told in the log and on standard error.
    void WriteLevelStats();

    static Model* instance_;

    std::uint64_t frameTimeTotal_ = 0;
    DebugSettings debugSettings_;
    std::string windowTitle_ = "Kestrune_Window";
    Logger logger_;
    // Before everything that touches the GUI's input (the window's message pump does).
    GuiContext gui_;
    Input input_;
    Audio audio_;
    GameStateManager stateManager_;
    FrameRateController frameClock_;
    UPhysics physics_{BoundingBox(Vector2D(2.0f, 2.0f), 1)};
    TimingBuckets buckets_;
    Window window_;
    // After the window: the renderer goes before the context it draws with.
    EngineRenderHost renderHost_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<FloatingTextList> floatingTexts_;
    int editorIds_[3] = {1000, 2000, 3000};
    std::unique_ptr<ConsoleLog> consoleLog_;
    GlobalState globalState_;
    ConfigData config_;
    EditorHistory editorHistory_;
    LevelStats levelStats_;
};
