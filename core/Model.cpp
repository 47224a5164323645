/*
 * Builds, runs and tears down the single engine object. The constructor links the services through
 * callbacks; Open then makes the window and renderer, Init sets up the GUI, first state and audio,
 * and Run repeats RunFrame until the window or the state stack stops. A frame goes from
 * configuration and state changes through input, logic, music and physics to drawing and sound.
 * The renderer exists only if the window opened, so graphics_ is tested before use. Destroy runs
 * the destructor, which guards each step against exceptions.
 */
#include "core/Model.h"

#include "core/EngineConfiguration.h"
#include "core/Exception.h"
#include "core/KeyEventDispatcher.h"
#include "core/ScreenMapping.h"
#include "editor/ConsoleLog.h"
#include "editor/LevelEditor.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "render/Camera.h"
#include "render/ImGuiBackend.h"
#include "world/SceneMusic.h"
#include "world/SplashScreen.h"

#include <cstdio>
#include <exception>
#include <new>

namespace {

constexpr int kEnterKey = 13;

// A shutdown step that throws is logged and the next step runs: no exception leaves the engine's
// destructor, so the files of a run that ends on an exception are still written.
template <typename Work>
void ShutdownStep(Logger& logger, const char* step, Work&& work) noexcept {
    const char* what = nullptr;
    try {
        work();
        return;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "unknown exception";
    }
    // The log call may throw too, and an exception leaving a noexcept function ends the process,
    // so standard error is the fallback.
    try {
        logger.Log(true, 4, step, " failed at shutdown: ", what);
    } catch (...) {
        std::fprintf(stderr, "%s failed at shutdown: %s\n", step, what);
    }
}

// Adds to the bucket instead of setting it, so the times of successive calls sum up. If work
// throws, nothing is added.
template <typename Work>
void Timed(std::uint64_t& bucket, Work&& work) {
    const std::uint64_t start = TickMilliseconds();
    work();
    bucket += TickMilliseconds() - start;
}

} // namespace

Model* Model::instance_ = nullptr;

Model* Model::Instance() {
    if (instance_ == nullptr) {
        // The physics keeps some of its arrays on their own cache lines: the model takes their alignment.
        void* storage = ::operator new(sizeof(Model), std::align_val_t(alignof(Model)), std::nothrow);
        if (storage == nullptr) {
            throw Kestrune::exception(0, "Unable to initialize model");
        }
        // Set before the constructor runs: a member that calls Instance while being built would
        // otherwise find null and start building another model.
        instance_ = static_cast<Model*>(storage);
        new (storage) Model();
    }
    return instance_;
}

void Model::Destroy() {
    if (instance_ != nullptr) {
        // The storage came from the aligned operator new, so the destructor is called by hand and
        // the memory goes back through the matching aligned delete. instance_ stays set meanwhile,
        // so states being cleaned up can still reach the engine.
        instance_->~Model();
        ::operator delete(instance_, std::align_val_t(alignof(Model)));
        instance_ = nullptr;
    }
}

Model::Model() : frameClock_(IsHeadlessRun()), consoleLog_(std::make_unique<ConsoleLog>(logger_)) {
    debugSettings_.editorMode = EngineConfiguration::Instance().IsEditorMode();
    window_.GetHooks().fileDropped = [this](const std::string& path) { editorHistory_.SetDroppedFile(path); };
    window_.GetHooks().focusChanged = [this](bool focused) { focused ? audio_.ResumeAll() : audio_.PauseAll(); };
    physics_.SetEdgeGate([this](bool open) { input_.SetEdgeGate(open); });
    // Camera and distance are read at each call, so the test follows camera changes and the
    // configuration that Open loads later. Without a renderer or camera, every position is in
    // range.
    physics_.SetLogicRange([this](const Vector2D& position) {
        const Camera* camera = graphics_ ? graphics_->GetCamera() : nullptr;
        return camera == nullptr ||
               IsWithinLogicDistance(position, CameraView{camera->ViewCentre(), camera->zoom}, config_.logicDistance);
    });
    // A resize reported before Open has built the renderer is ignored.
    window_.GetHooks().resized = [this](int width, int height) {
        if (graphics_) {
            graphics_->Resize(width, height);
        }
    };
}

Model::~Model() {
    ShutdownStep(logger_, "Cleaning up the game states", [this] { stateManager_.ClearAll(); });
    // A state requested in the last frame is deleted while everything it may touch still exists.
    ShutdownStep(logger_, "Deleting the requested game state", [this] { stateManager_.CancelRequest(); });
    // After the clean-up, which hands over the statistics of the scenes still running.
    ShutdownStep(logger_, "Writing the level statistics", [this] { WriteLevelStats(); });
    ShutdownStep(logger_, "Saving the configuration", [this] { config_.Save(); });
    // States use the GUI in their clean-up, so it goes after them.
    ShutdownStep(logger_, "Shutting the GUI down", [this] { gui_.Shutdown(); });
}

void Model::WriteLevelStats() {
    std::string why;
    // An empty result means that the write failed, with the reason left in why.
    if (levelStats_.Write(LevelStats::kStatsFolder, &why).empty()) {
        logger_.Alert(std::string("Could not write the level statistics into ") + LevelStats::kStatsFolder + " (" +
                      why + ").");
    }
}

void Model::Open() {
    // Loaded first, because the start scene and the window's size and mode below come from it.
    config_.Load();
    globalState_.nextSceneFile = config_.privateMembers.defaultDirectory;
    // If the window does not open, graphics_ stays null and the frames run without drawing.
    if (window_.Init(windowTitle_, config_.windowWidth, config_.windowHeight, config_.fullScreen)) {
        graphics_ = std::make_unique<Graphics>(renderHost_);
        input_.SetView(graphics_.get());
    }
}

void Model::Init() {
    std::uint64_t start = TickMilliseconds();
    gui_.Init(static_cast<float>(window_.GetWidth()), static_cast<float>(window_.GetHeight()));
    if (graphics_) {
        CreateImGuiDeviceObjects();
    }
    logger_.Log(true, 3, "ImGUI Init elapsed: ", TickMilliseconds() - start);

    // The scan falls between two timed phases, so neither logged duration includes it.
    levelStats_.Scan(LevelStats::kLevelFolder);

    start = TickMilliseconds();
    if (debugSettings_.editorMode) {
        stateManager_.PushState(std::make_unique<LevelEditor>());
    } else {
        stateManager_.PushState(std::make_unique<SplashScreen>());
    }
    logger_.Log(true, 3, "Game Manager Init elapsed: ", TickMilliseconds() - start);

    start = TickMilliseconds();
    audio_.Init();
    logger_.Log(true, 3, "Audio Init elapsed: ", TickMilliseconds() - start);
}

void Model::Run() {
    if (!stateManager_.IsRunning()) {
        return;
    }
    // Built before the notice below, which PostFloatingText would otherwise drop. Without a
    // renderer there is no list, and notices are dropped silently.
    if (graphics_) {
        floatingTexts_ = std::make_unique<FloatingTextList>("Fonts/AdobeGothicStd-Bold.otf");
    }
    if (!config_.IsSavedAtShutdown()) {
        PostFloatingText(config_.GetFilePath() + " could not be read: settings will not be kept.");
    }
    do {
        if (!window_.IsRunning()) {
            return;
        }
        RunFrame();
    } while (stateManager_.IsRunning());
}

void Model::RunFrame() {
    // The test is on the optional, not on the bool inside: a contained false still reaches the
    // window and turns full screen off.
    if (const std::optional<bool> fullScreen = config_.Apply()) {
        window_.SetBorderlessFullscreen(*fullScreen);
    }
    // A requested state change takes effect here, between frames, and not in the middle of the
    // update or drawing of the state that asked for it.
    stateManager_.ApplyRequest();
    frameClock_.StartFrame();
    window_.PumpMessages();
    // Mouse and wheel are fed before NewFrame, so that the GUI works with this frame's input.
    FeedGuiMouse();
    FeedWheel();
    // The GUI needs a positive delta time, also while the game is paused.
    gui_.NewFrame(frameClock_.GetDeltaTime(), static_cast<float>(window_.GetWidth()),
                  static_cast<float>(window_.GetHeight()));
    KeyEventDispatcher::Instance()->Poll();
    Timed(buckets_.input, [this] { input_.Update(window_, GetDeltaTime()); });
    stateManager_.HandleEvents();
    SelectMainView();
    // Without focus only the state's Update is skipped; event handling, physics and drawing go on.
    Timed(buckets_.logic, [this] {
        if (window_.HasFocus()) {
            stateManager_.Update();
            SelectMainView();
        }
    });
    // After the logic, so a fade that a state begins in Update can take its first step in the same
    // frame.
    StepMusicCrossFade();
    Timed(buckets_.physics, [this] { physics_.Update(GetDeltaTime()); });
    Timed(buckets_.gfx, [this] {
        stateManager_.Draw();
        // States may leave a smaller viewport behind, and the GUI and cursor need the whole
        // window.
        window_.SetFullViewport();
        // Runs without a renderer too, so each NewFrame is matched by a Render; only drawing the
        // lists needs graphics_.
        ImDrawData* gui = gui_.Render();
        if (graphics_) {
            if (gui) {
                RenderImGuiDrawLists(gui);
            }
            // Drawn last, so that the cursor lies above both scene and GUI.
            graphics_->DrawCursor();
        }
        window_.SwapBuffers();
    });
    Timed(buckets_.audio, [this] { audio_.Update(window_.HasFocus()); });
    if (floatingTexts_) {
        // The step is fixed, so notices age by frames, even while the game is paused: 60 frames
        // count as one second at any frame rate.
        floatingTexts_->Update(1.0f / 60.0f);
    }
    frameClock_.EndFrame();
    frameTimeTotal_ += frameClock_.GetFrameMilliseconds();
    // Only the configuration changes here; the window follows when a later frame calls Apply.
    if (input_.IsAltComboReleased(kEnterKey)) {
        config_.ToggleFullScreen();
    }
    ResetEditorIds();
    window_.AdvanceFrame();
}

// States leave other views current while they work on their spaces.
void Model::SelectMainView() {
    if (graphics_) {
        graphics_->SetCurrentView(0);
    }
}

void Model::FeedGuiMouse() {
    GuiMouse mouse;
    mouse.focused = window_.HasFocus();
    const int buttons[3] = {1, 2, 4};  // left, right, middle
    for (int i = 0; i < 3; ++i) {
        mouse.buttons[i] = input_.IsKeyHeld(buttons[i]);
    }
    mouse.ctrl = input_.IsKeyHeld(17);
    FeedImGuiMouse(input_.GetClientCursorPosition(), window_.GetSize(), mouse);
}

void Model::FeedWheel() {
    // The window hands every step to the GUI and keeps the game's share while no GUI window is under the mouse.
    if (!input_.IsGuiHovered()) {
        input_.AddMouseWheel(window_.TakeMouseWheel());
    }
}

void Model::PostFloatingText(const std::string& text) {
    if (floatingTexts_) {
        floatingTexts_->Add(text);
    }
}

void Model::ClearFloatingTexts() {
    if (floatingTexts_) {
        floatingTexts_->Clear();
    }
}

void Model::StepMusicCrossFade() {
    if (!globalState_.switchingAllowed || !globalState_.crossFade.IsRequested()) {
        return;
    }
    std::string missing;
    // Looked up again on each step of a pending fade, so no pointer to a scene's music is kept
    // across frames. When nothing is found, the null output and the text in missing go on to the
    // fade, which reports it and waits.
    MusicOutput* output = FindSceneMusic(missing);
    globalState_.StepCrossFade(GetDeltaTime(), output, missing);
}

float Model::GetDeltaTime() const { return frameClock_.IsPaused() ? 0.0f : frameClock_.GetDeltaTime(); }

int Model::NextEditorId(int kind) {
    if (kind < 0 || kind > 2) {
        return -1;
    }
    // In a fresh frame kind 1 gives 2000, then 2001. The kinds stay distinct while kinds 0 and 1
    // each hand out at most 1000 ids a frame.
    return editorIds_[kind]++;
}

void Model::ResetEditorIds() {
    editorIds_[0] = 1000;
    editorIds_[1] = 2000;
    editorIds_[2] = 3000;
}
