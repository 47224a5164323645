/*
 * Connects the platform window to the engine: it opens the window, sets the first OpenGL state,
 * tracks the client size and letterbox, and passes input on to the key state, ImGui and the hooks.
 * PumpMessages plays script records and then platform events, and the handlers store flags, sizes
 * and wheel steps that the main loop reads afterwards. A new size goes through Resize, which also
 * updates the configuration and the viewport. The running flag turns true only once Init has
 * opened the window, and OnClose clears it.
 */
#include "core/Window.h"

#include "core/Model.h"
#include "platform/Headless.h"
#include "platform/InputDevices.h"
#include "platform/Screenshot.h"
#include "platform/VirtualKeyTable.h"

#include <GL/glew.h>
#include <imgui.h>

#include <cmath>

namespace {

// Requested from the platform whatever client size Init is given; the drawable size read back
// after opening replaces that client size.
constexpr int kOuterWidth = 1600;
constexpr int kOuterHeight = 900;
constexpr float kAspect = 1.7777778f;

bool IsMouseButton(int key) {
    return key == VirtualKey::LeftMouse || key == VirtualKey::RightMouse || key == VirtualKey::MiddleMouse ||
           key == VirtualKey::XMouse1 || key == VirtualKey::XMouse2;
}

Logger& Log() { return Model::Instance()->GetLogger(); }

} // namespace

Window::Window() : headless_(IsHeadlessRun()) {}

Window::~Window() {
    ShowOsCursor();
    Destroy();
}

bool Window::Init(const std::string& title, int width, int height, bool fullScreen) {
    title_ = title;
    // Provisional values, so the size getters have an answer until Resize records the drawable
    // size.
    letterboxWidth_ = width;
    letterboxHeight_ = height;
    clientWidth_ = width;
    clientHeight_ = height;
    fullScreen_ = fullScreen;
    script_.LoadFromEnvironment();

    // A refused full screen is logged and clears the flag but does not end Init; only a non-empty
    // failure text does.
    bool fullScreenRefused = false;
    const std::string failure = platform_.Open(title, kOuterWidth, kOuterHeight, fullScreen, fullScreenRefused);
    if (fullScreenRefused) {
        Log().Log(true, 1, "Unable to fullscreen");
        fullScreen_ = false;
    }
    if (!failure.empty()) {
        Log().Log(true, 1, failure);
        return false;
    }
    // These calls need a current OpenGL context, so they come after the platform has opened the
    // window.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    running_ = true;
    wheelSteps_ = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    platform_.GetDrawableSize(drawableWidth, drawableHeight);
    // Runs while initialised_ is still false, so this first size sets the viewport and
    // configuration without calling the resized hook.
    Resize(drawableWidth, drawableHeight);
    initialised_ = true;
    return true;
}

void Window::Destroy() { platform_.Close(); }

void Window::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    clientWidth_ = width;
    clientHeight_ = height;
    letterboxHeight_ = height;
    // Fits by height first and falls back to the width when that is too wide. For 1000 x 1000 the
    // height gives 1777, more than 1000, so the letterbox becomes 1000 x 562 with an offset of 219
    // from the top and bottom.
    letterboxWidth_ = static_cast<int>(static_cast<float>(height) * kAspect);
    if (letterboxWidth_ > width) {
        letterboxWidth_ = width;
        letterboxHeight_ = static_cast<int>(static_cast<float>(width) / kAspect);
    }
    letterboxX_ = (width - letterboxWidth_) / 2;
    letterboxY_ = (height - letterboxHeight_) / 2;
    ConfigData& config = Model::Instance()->GetConfig();
    config.windowWidth = width;
    config.windowHeight = height;
    // Resize can be called with no window open; the sizes are still recorded, but OpenGL is left
    // alone.
    if (platform_.IsOpen()) {
        glViewport(0, 0, width, height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    if (initialised_ && hooks_.resized) {
        hooks_.resized(width, height);
    }
}

bool Window::SetBorderlessFullscreen(bool on) {
    fullScreen_ = on;
    platform_.SetBorderless(on);
    Log().Log(true, 0, "W: ", clientWidth_, ", H: ", clientHeight_);
    return true;
}

void Window::PumpMessages() {
    // Script records go in ahead of the platform's events, and the cursor is checked last, against
    // the client size those events left.
    script_.ApplyFrame(frame_, *this, InputDevices::Instance());
    platform_.PumpEvents(*this);
    UpdateOsCursor();
}

// Shows the system cursor outside the client area and hides it over it.
void Window::UpdateOsCursor() {
    int x = 0;
    int y = 0;
    if (clientWidth_ <= 0 || clientHeight_ <= 0 || !GetCursorClientPixels(x, y)) {
        return;
    }
    // Maps client pixels to -1..1 with y pointing up: in a 1600 x 900 client area, pixel (800,
    // 450) gives (0, 0).
    const float nx = static_cast<float>(x) / (clientWidth_ * 0.5f) - 1.0f;
    const float ny = 1.0f - static_cast<float>(y) / (clientHeight_ * 0.5f);
    // The vertical limit is looser: at a height of 900 the cursor counts as outside only from
    // about 9 pixels beyond the top or bottom edge.
    const bool outside = std::fabs(nx) >= 1.0f || std::fabs(ny) >= 1.02f;
    // The platform is called only when the state has to change, not on each pump.
    if (!outside && osCursorShown_) {
        HideOsCursor();
    } else if (outside && !osCursorShown_) {
        ShowOsCursor();
    }
}

bool Window::SwapBuffers() {
    // Screenshots are taken before the swap, because the back buffer's content is undefined after
    // it. A failed one is logged and the frame goes on.
    for (const std::string& shot : script_.ShotsFor(frame_)) {
        if (!platform_.IsOpen() || !WriteScreenshot(shot, clientWidth_, clientHeight_)) {
            Log().Log(true, 1, "Cannot write screenshot ", shot);
        }
    }
    platform_.Swap();
    return true;
}

void Window::SetSwapInterval(int interval) { platform_.SetSwapInterval(interval); }

void Window::SetFullViewport() const {
    if (platform_.IsOpen()) {
        glViewport(0, 0, clientWidth_, clientHeight_);
    }
}

void Window::SetLetterboxViewport() const {
    if (platform_.IsOpen()) {
        glViewport(letterboxX_, letterboxY_, letterboxWidth_, letterboxHeight_);
    }
}

int Window::TakeMouseWheel() {
    const int steps = wheelSteps_;
    wheelSteps_ = 0;
    return steps;
}

Vector2D Window::GetSize() const { return Vector2D(static_cast<float>(clientWidth_), static_cast<float>(clientHeight_)); }

Vector2D Window::GetPosition() const {
    int x = 0;
    int y = 0;
    if (!platform_.GetPosition(x, y)) {
        return Vector2D();
    }
    return Vector2D(static_cast<float>(x), static_cast<float>(y));
}

bool Window::GetCursorClientPixels(int& x, int& y) const { return platform_.GetCursor(x, y); }

void Window::ShowOsCursor() {
    // The flag must follow the real state, since UpdateOsCursor compares against it. After a
    // warning box has shown the cursor, the next pump hides it again if it lies over the client
    // area.
    osCursorShown_ = true;
    platform_.SetSystemCursorVisible(true);
}

void Window::HideOsCursor() {
    osCursorShown_ = false;
    platform_.SetSystemCursorVisible(false);
}

void Window::OnClose() {
    Log().Log(true, 3, "Window Close");
    // Only ends the main loop; the platform window stays open until Destroy.
    running_ = false;
}

void Window::OnResize(int width, int height) {
    Log().Log(true, 3, "Window Resize");
    Resize(width, height);
}

void Window::OnFocus(bool gained) {
    if (headless_) {
        return;  // focus stays present
    }
    // While focus is away, keys and text no longer reach ImGui, though OnKey still records keys in
    // the engine's own key state.
    guiInput_ = gained;
    hasFocus_ = gained;
    if (hooks_.focusChanged) {
        hooks_.focusChanged(gained);
    }
}

void Window::OnKey(int key, bool down) {
    InputDevices::Instance().Keys().SetDown(key, down);
    // Mouse buttons share the key codes but are kept out of ImGui's keyboard array. The context
    // check covers events that arrive while no GUI exists.
    if (guiInput_ && !IsMouseButton(key) && ImGui::GetCurrentContext() != nullptr) {
        ImGui::GetIO().KeysDown[key] = down;
    }
}

void Window::OnText(const std::string& utf8) {
    if (guiInput_ && ImGui::GetCurrentContext() != nullptr) {
        ImGui::GetIO().AddInputCharactersUTF8(utf8.c_str());
    }
}

void Window::OnWheel(int steps) {
    bool overGui = false;
    if (ImGui::GetCurrentContext() != nullptr) {
        ImGui::GetIO().MouseWheel += static_cast<float>(steps);
        overGui = ImGui::GetIO().WantCaptureMouse;
    }
    if (!overGui) {
        // Replaces the earlier value instead of adding to it: two events of 1 before
        // TakeMouseWheel give 1, while ImGui's own wheel value adds up to 2.
        wheelSteps_ = steps;
    }
}

void Window::OnDrop(const std::string& path) {
    if (path.empty() || !hooks_.fileDropped) {
        Log().Log(true, 0, "Drop file failed");
        return;
    }
    hooks_.fileDropped(path);
}
