#pragma once

#include "platform/SharedGlContext.h"

#include <string>

class WindowEvents;

// The SDL window with its OpenGL 3.3 compatibility context (GLX), GLEW
// initialised on it. Main thread only.
class PlatformWindow {
public:
    PlatformWindow() = default;
    PlatformWindow(const PlatformWindow&) = delete;
    PlatformWindow& operator=(const PlatformWindow&) = delete;
    ~PlatformWindow();

    // Opens a width x height window, or exclusive full screen at the desktop's
    // size (a refused full screen opens windowed and sets fullScreenRefused). Returns
    // "" or the failure's log text; a failure leaves nothing open.
    std::string Open(const std::string& title, int width, int height, bool fullScreen, bool& fullScreenRefused);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    // Handles every pending event.
    void PumpEvents(WindowEvents& events);
    void Swap();
    void SetSwapInterval(int interval);
    void SetBorderless(bool on);
    void SetSystemCursorVisible(bool visible);

    void GetDrawableSize(int& width, int& height) const;
    bool GetPosition(int& x, int& y) const;
    // The cursor in client pixels: the last position inside the window (or a
    // scripted one), else the global position minus the window position.
    bool GetCursor(int& x, int& y) const;

    // Main thread, main context current: a context sharing its objects; the
    // main context is current again afterwards.
    SharedGlContext CreateSharedContext();

private:
    void HandleWindowEvent(const void* event, WindowEvents& events);

    void* window_ = nullptr;
    void* context_ = nullptr;
    void* hiddenSurface_ = nullptr;
    bool dropTaken_ = false;
    // This window holds a reference on SDL's video and controller subsystems (Open took it, Close gives it
    // back), so that closing a window never shuts the display of another.
    bool subsystemsHeld_ = false;
};
