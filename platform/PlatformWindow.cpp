/*
 * Opens an SDL window with an OpenGL context, turns SDL's events into WindowEvents calls, and
 * closes it all again. Open builds in a fixed order: video subsystem, attributes, window, context,
 * then GLEW, which needs a current context. Each failure after the subsystem is up goes through
 * Close, which takes down whatever exists so far. PumpEvents sends keys, text, wheel steps and
 * drops to the caller's WindowEvents, while cursor motion and controller changes go to the shared
 * InputDevices, from which GetCursor reads back.
 */
#include "platform/PlatformWindow.h"

#include "platform/HeapRetention.h"
#include "platform/InputDevices.h"
#include "platform/VirtualKeyTable.h"
#include "platform/WindowEvents.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>

namespace {

// The header keeps its handles as void*, so it needs no SDL types; this cast brings the window
// type back.
SDL_Window* AsWindow(void* handle) { return static_cast<SDL_Window*>(handle); }

// Returns 0 for a button without a code, which PumpEvents takes as a sign to drop the event.
int MouseButtonKey(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return VirtualKey::LeftMouse;
    case SDL_BUTTON_RIGHT:
        return VirtualKey::RightMouse;
    case SDL_BUTTON_MIDDLE:
        return VirtualKey::MiddleMouse;
    case SDL_BUTTON_X1:
        return VirtualKey::XMouse1;
    case SDL_BUTTON_X2:
        return VirtualKey::XMouse2;
    default:
        return 0;
    }
}

// SDL picks the pixel format when it creates the window, so these must be set before
// SDL_CreateWindow. They stay in force for the hidden window and the shared context made later.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Logs SDL's last error and hands the text back for Open to return. Call it before any clean-up,
// because further SDL calls can replace the error.
std::string Failure(const std::string& text) {
    std::cerr << text << ": " << SDL_GetError() << std::endl;
    return text;
}

} // namespace

PlatformWindow::~PlatformWindow() { Close(); }

std::string PlatformWindow::Open(const std::string& title, int width, int height, bool fullScreen,
                                 bool& fullScreenRefused) {
    fullScreenRefused = false;
    RetainFreedHeapMemory();
    // The X11 window class carries the title too, unless the user chose another.
    setenv("SDL_VIDEO_X11_WMCLASS", title.c_str(), 0);
    // GLEW loads through GLX, so X11 unless SDL_VIDEODRIVER says otherwise: SDL would otherwise fall
    // back to an EGL-only driver whenever the display refuses the connection.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Failure("Fail to register class");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    holdsVideo_ = true;
    SetContextAttributes();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    SDL_DisplayMode desktop;
    // If the desktop mode cannot be read, no full-screen attempt is made and window_ stays null,
    // which counts as a refusal just below.
    if (fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, desktop.w,
                                   desktop.h, flags | SDL_WINDOW_FULLSCREEN);
    }
    fullScreenRefused = fullScreen && window_ == nullptr;
    // Serves both a plain windowed request and the fallback from full screen; only this attempt
    // uses the caller's width and height.
    if (window_ == nullptr) {
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags);
    }
    if (window_ == nullptr) {
        // The message is taken before Close runs, so the log shows the error of the failed
        // creation and not one from the teardown.
        const std::string failure = Failure("Fail to create window");
        Close();
        return failure;
    }
    context_ = SDL_GL_CreateContext(AsWindow(window_));
    if (context_ == nullptr) {
        const std::string failure = Failure("No rendering context");
        Close();
        return failure;
    }
    if (SDL_GL_MakeCurrent(AsWindow(window_), context_) != 0) {
        const std::string failure = Failure("Cannot activate rendering context");
        Close();
        return failure;
    }
    // Makes GLEW look up entry points even when the driver's extension string does not list them.
    // It has to be set before glewInit.
    glewExperimental = GL_TRUE;
    const GLenum glewStatus = glewInit();
    if (glewStatus != GLEW_OK) {
        // GLEW has its own status codes, so this failure is logged with its error string and not
        // through Failure, which would print SDL's.
        std::cerr << "GLEW: " << reinterpret_cast<const char*>(glewGetErrorString(glewStatus)) << std::endl;
        Close();
        return "Glew init failed!";
    }
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    // SDL_TEXTINPUT events arrive only while text input is on; without this OnText would get
    // nothing from the keyboard.
    SDL_StartTextInput();
    SDL_ShowWindow(AsWindow(window_));
    SDL_RaiseWindow(AsWindow(window_));
    // Runs the same handler as a controller's arrival event, so the pad is looked for before the
    // first PumpEvents.
    InputDevices::Instance().GamePad().OnDeviceAdded();
    return "";
}

void PlatformWindow::Close() {
    // SDL counts each window's hold on the video: a window that never opened must not end another's.
    if (!holdsVideo_) {
        return;
    }
    holdsVideo_ = false;
    InputDevices::Instance().GamePad().Close();
    if (context_ != nullptr) {
        // Mesa's software rasteriser deadlocks now and then when the display closes while its threads
        // still draw a frame, so every queued frame is finished first.
        SDL_GL_MakeCurrent(AsWindow(window_), context_);
        // glFinish acts on the context current on this thread, hence the MakeCurrent before it.
        // The context is then released before it is deleted, and deleted before its window goes.
        glFinish();
        SDL_GL_MakeCurrent(AsWindow(window_), nullptr);
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    // A SharedGlContext keeps a bare pointer to this window, so a worker must have called Delete
    // before Close gets here.
    if (hiddenSurface_ != nullptr) {
        SDL_DestroyWindow(AsWindow(hiddenSurface_));
        hiddenSurface_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(AsWindow(window_));
        window_ = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO);
}

// Drains SDL's queue on the calling thread, so the WindowEvents handlers run inside this call, in
// the order the events arrived.
void PlatformWindow::PumpEvents(WindowEvents& events) {
    if (window_ == nullptr) {
        return;
    }
    InputDevices& devices = InputDevices::Instance();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        // SDL also queues a quit when the last window is closed, so one click on the close button
        // can reach OnClose twice, here and through HandleWindowEvent.
        case SDL_QUIT:
            events.OnClose();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(&event, events);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes name physical positions, so the code does not depend on the keyboard
            // layout; typed characters come separately through SDL_TEXTINPUT. Auto-repeat is not
            // filtered, so a held key reports down again and again.
            if (const int key = VirtualKeyFromScancode(event.key.keysym.scancode); key != 0) {
                events.OnKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            events.OnText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // The false marks the position as real input; ScriptPlayer passes true for a scripted
            // one.
            devices.SetCursor(event.motion.x, event.motion.y, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const int key = MouseButtonKey(event.button.button); key != 0) {
                events.OnKey(key, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its steps with the opposite sign, so -1 becomes 1 here.
            // Purely horizontal scrolling has y 0 and is dropped.
            const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (steps != 0) {
                events.OnWheel(steps);
            }
            break;
        }
        case SDL_DROPBEGIN:
        case SDL_DROPCOMPLETE:
            // Both ends of a drop clear the flag, so the next drop starts fresh.
            dropTaken_ = false;
            break;
        case SDL_DROPFILE:
            // Only the first file of a drop is delivered: of three files dropped together, the
            // second and third find dropTaken_ already set.
            if (!dropTaken_) {
                events.OnDrop(event.drop.file);
            }
            dropTaken_ = true;
            // SDL hands over ownership of the file name, so it is freed for skipped files too. The
            // pointer given to OnDrop is dead after this line.
            SDL_free(event.drop.file);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            devices.GamePad().OnDeviceAdded();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            devices.GamePad().OnDeviceRemoved(event.cdevice.which);
            break;
        default:
            break;
        }
    }
}

void PlatformWindow::HandleWindowEvent(const void* raw, WindowEvents& events) {
    const SDL_WindowEvent& event = static_cast<const SDL_Event*>(raw)->window;
    // The hidden surface of the shared contexts is an SDL window as well; its events must not
    // resize or close the main one.
    if (event.windowID != SDL_GetWindowID(AsWindow(window_))) {
        return;
    }
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int width = 0;
        int height = 0;
        // The size is asked for in drawable pixels, the unit OpenGL viewports use, which can
        // differ from the event's window units on a high-density display.
        GetDrawableSize(width, height);
        events.OnResize(width, height);
        break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        events.OnFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        events.OnFocus(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        events.OnClose();
        break;
    default:
        break;
    }
}

void PlatformWindow::Swap() {
    if (window_ != nullptr) {
        SDL_GL_SwapWindow(AsWindow(window_));
    }
}

// Refused by some drivers (Xvfb answers -1); the frame cap still holds the pace.
void PlatformWindow::SetSwapInterval(int interval) { SDL_GL_SetSwapInterval(interval); }

// Takes the desktop's size without changing the display mode, unlike the exclusive full screen of
// Open; passing false returns to a window.
void PlatformWindow::SetBorderless(bool on) {
    if (window_ != nullptr) {
        SDL_SetWindowFullscreen(AsWindow(window_), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void PlatformWindow::SetSystemCursorVisible(bool visible) {
    // The cursor setting belongs to SDL as a whole and not to one window, so the test is on the
    // video subsystem and not on window_.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void PlatformWindow::GetDrawableSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (window_ != nullptr) {
        SDL_GL_GetDrawableSize(AsWindow(window_), &width, &height);
    }
}

// Gives 0, 0 and false without a window, so the outputs are set either way.
bool PlatformWindow::GetPosition(int& x, int& y) const {
    x = 0;
    y = 0;
    if (window_ == nullptr) {
        return false;
    }
    SDL_GetWindowPosition(AsWindow(window_), &x, &y);
    return true;
}

bool PlatformWindow::GetCursor(int& x, int& y) const {
    const InputDevices& devices = InputDevices::Instance();
    // A scripted position wins even when the real mouse is elsewhere. While the mouse is inside
    // the window, the last motion event already holds client pixels.
    if (window_ == nullptr || devices.IsCursorScripted() || SDL_GetMouseFocus() == AsWindow(window_)) {
        x = devices.CursorX();
        y = devices.CursorY();
        return true;
    }
    int windowX = 0;
    int windowY = 0;
    GetPosition(windowX, windowY);
    SDL_GetGlobalMouseState(&x, &y);
    // With the window at x 420, a global x of 500 gives 80; a cursor left of the window gives a
    // negative value.
    x -= windowX;
    y -= windowY;
    return true;
}

// Returns an invalid SharedGlContext on failure, so callers should test IsValid. The result does
// not own the hidden window, which is made on the first call, reused afterwards and destroyed by
// Close.
SharedGlContext PlatformWindow::CreateSharedContext() {
    if (context_ == nullptr) {
        return {};
    }
    if (hiddenSurface_ == nullptr) {
        hiddenSurface_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (hiddenSurface_ == nullptr) {
            Failure("Cannot create the shared context's surface");
            return {};
        }
    }
    // Sharing is taken from whichever context is current at creation, so the main one is made
    // current first.
    SDL_GL_MakeCurrent(AsWindow(window_), context_);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext shared = SDL_GL_CreateContext(AsWindow(hiddenSurface_));
    // The attribute is global to SDL; left at 1, it would make later contexts share too.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Creating a context makes it current on this thread. Switching back restores the main one,
    // even after a failure, and leaves the new one free for the worker, as a context can be
    // current on only one thread.
    SDL_GL_MakeCurrent(AsWindow(window_), context_);
    if (shared == nullptr) {
        Failure("Cannot create the shared context");
        return {};
    }
    return SharedGlContext(hiddenSurface_, shared);
}
