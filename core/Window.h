#pragma once

#include "core/Vector2D.h"
#include "platform/PlatformWindow.h"
#include "platform/ScriptPlayer.h"
#include "platform/WindowEvents.h"

#include <functional>
#include <string>

// The engine's window with its OpenGL context: client size, the 16:9
// letterbox inside it, focus and running flags, full screen, and the input
// script of test runs.
//
// The engine object opens it with Init(window title, configured width and
// height, configured FullScreen). Each frame of the main loop: PumpMessages
// (any number of calls; the first one of a frame also plays that frame's
// script records), KeyEventDispatcher::Poll, Input::Update, the frame's work
// and draw, SwapBuffers (which first writes the screenshots the script asks
// for at this frame), and AdvanceFrame at the end of the frame. The loop ends
// when IsRunning turns false (close, quit, SIGTERM, the script's "quit").
class Window : public WindowEvents {
public:
    // Engine parts the window reports to; set once they exist.
    struct Hooks {
        std::function<void(int, int)> resized;             // after Init only (the renderer)
        std::function<void(bool)> focusChanged;             // audio pause and resume
        std::function<void(const std::string&)> fileDropped;  // the first dropped path
    };

    Window();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads the input script (a malformed one ends the process with 2), then
    // opens a 1600 x 900 window, or exclusive full screen, with its context.
    // width x height is the client size until the real size is known.
    // False after logging the failure.
    bool Init(const std::string& title, int width, int height, bool fullScreen);
    void Destroy();

    // Records the client size and the letterbox; zero sizes (a minimised
    // window) are ignored.
    void Resize(int width, int height);
    bool SetBorderlessFullscreen(bool on);
    void PumpMessages();
    bool SwapBuffers();
    void SetSwapInterval(int interval);
    void SetFullViewport() const;
    void SetLetterboxViewport() const;

    // The last wheel movement over the game (not over a GUI window), then 0.
    int TakeMouseWheel();

    int GetWidth() const { return clientWidth_; }
    int GetHeight() const { return clientHeight_; }
    Vector2D GetSize() const;
    int GetLetterboxX() const { return letterboxX_; }
    int GetLetterboxY() const { return letterboxY_; }
    int GetLetterboxWidth() const { return letterboxWidth_; }
    int GetLetterboxHeight() const { return letterboxHeight_; }
    // Top-left corner on the screen, (0, 0) when unknown.
    Vector2D GetPosition() const;
    // The cursor in client pixels.
    bool GetCursorClientPixels(int& x, int& y) const;

    bool HasFocus() const { return hasFocus_ || headless_; }
    bool IsRunning() const { return running_; }
    bool IsFullScreen() const { return fullScreen_; }

    // The system cursor; the warning box and the file dialog show it.
    void ShowOsCursor();
    void HideOsCursor();

    // Each engine part fills in its own hook.
    Hooks& GetHooks() { return hooks_; }

    // Frames counted from 0 at the first frame of the main loop.
    void AdvanceFrame() { ++frame_; }
    int GetFrame() const { return frame_; }
    // The next file-dialog answer of the script.
    bool TakeDialogAnswer(std::string& path) { return script_.TakeDialogAnswer(path); }

    // A context sharing the main one's objects, for the texture worker.
    SharedGlContext CreateSharedContext() { return platform_.CreateSharedContext(); }

    // Window events, from the platform's event pump and from the script.
    void OnClose() override;
    void OnResize(int width, int height) override;
    void OnFocus(bool gained) override;
    void OnKey(int key, bool down) override;
    void OnText(const std::string& utf8) override;
    void OnWheel(int steps) override;
    void OnDrop(const std::string& path) override;

private:
    void UpdateOsCursor();

    PlatformWindow platform_;
    ScriptPlayer script_;
    Hooks hooks_;
    bool headless_ = false;
    bool fullScreen_ = false;
    int letterboxX_ = 0;
    int letterboxY_ = 0;
    int wheelSteps_ = 0;
    std::string title_;
    int letterboxWidth_ = 0;
    int letterboxHeight_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool initialised_ = false;
    bool running_ = false;
    bool hasFocus_ = false;
    bool osCursorShown_ = false;
    bool guiInput_ = true;
    int frame_ = 0;
};
