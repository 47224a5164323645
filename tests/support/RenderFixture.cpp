/*
 * Gives rendering tests a real GL window and a scratch game folder to draw from. RenderScene opens
 * or reuses the one shared window, fills a temporary folder with the shaders, fonts, config and
 * plain sprites, and makes it the current directory so that relative asset paths resolve there.
 * Tests then draw, read pixels from the back buffer and swap; the destructor restores the
 * directory and deletes the folder, while the window stays open for the next scene.
 */
#include "support/RenderFixture.h"

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include <GL/glew.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "TestPaths.h"
#include "platform/PlatformWindow.h"

namespace fs = std::filesystem;

namespace {

PlatformWindow& SharedWindow()
{
    static PlatformWindow window;
    return window;
}

PlatformWindow& Window(int width, int height)
{
    PlatformWindow& window = SharedWindow();
    static int openWidth = 0;
    static int openHeight = 0;
    // The window is reused while the size stays the same; another size closes it and opens a new
    // one.
    if (window.IsOpen() && (openWidth != width || openHeight != height))
        window.Close();
    if (!window.IsOpen()) {
        bool refused = false;
        std::string failure = window.Open("Kestrune_Window", width, height, false, refused);
        if (!failure.empty())
            throw std::runtime_error(failure);
        // Recorded only after a successful open, so the sizes describe the window that is really
        // there.
        openWidth = width;
        openHeight = height;
    }
    return window;
}

} // namespace

Vector2D TestRenderHost::FrameBufferSize(int width, int height) const
{
    return Vector2D(static_cast<float>(width), static_cast<float>(height));
}

void TestRenderHost::SetLetterboxViewport()
{
    float w = windowSize.x;
    float h = windowSize.y;
    // Compares w / h with 16 / 9 without dividing. At 1200 x 600, 10800 > 9600, so the view is
    // 1066 wide and starts at x = 66; at 800 x 600 it is 450 high and starts at y = 75.
    if (w * 9.0f > h * 16.0f) {
        float width = h * 16.0f / 9.0f;
        glViewport(static_cast<int>((w - width) / 2.0f), 0, static_cast<int>(width), static_cast<int>(h));
    } else {
        float height = w * 9.0f / 16.0f;
        glViewport(0, static_cast<int>((h - height) / 2.0f), static_cast<int>(w), static_cast<int>(height));
    }
}

void TestRenderHost::SetSwapInterval(int interval) { SharedWindow().SetSwapInterval(interval); }

void WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    // Creates missing parent folders, which is how the scene's Sprites folders come to exist.
    fs::create_directories(fs::path(path).parent_path());
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot write " + path);
}

void WriteSolidPng(const std::string& path, int width, int height, const Rgba& color)
{
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), color.begin(), color.end());
    WritePng(path, width, height, pixels);
}

RenderScene::RenderScene(int width, int height)
{
    host.windowSize = Vector2D(static_cast<float>(width), static_cast<float>(height));
    // First: a window that fails to open leaves no scratch folder and no changed directory behind.
    Window(width, height);
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/kestrune_render_XXXXXX";
    folder_ = mkdtemp(pattern);
    fs::copy(SourceDir() + "/game/Shaders", folder_ + "/Shaders", fs::copy_options::recursive);
    fs::copy(SourceDir() + "/game/Fonts", folder_ + "/Fonts", fs::copy_options::recursive);
    fs::create_directories(folder_ + "/SaveFile");
    fs::copy(SourceDir() + "/game/SaveFile/Config.xml", folder_ + "/SaveFile/Config.xml");
    WriteSolidPng(folder_ + "/Sprites/invisible.png", 4, 4, {0, 0, 0, 0});
    WriteSolidPng(folder_ + "/Sprites/gridbox.png", 4, 4, {255, 255, 255, 255});
    WriteSolidPng(folder_ + "/Sprites/assets/mouse_anim_cut.png", 10, 8, {255, 255, 255, 255});
    // Saved before the change below, for the destructor to return to.
    previousDirectory_ = fs::current_path().string();
    fs::current_path(folder_);
    // The shared window may still carry the viewport of an earlier scene.
    glViewport(0, 0, width, height);
}

RenderScene::~RenderScene()
{
    // Leaves the folder before it is deleted.
    fs::current_path(previousDirectory_);
    std::error_code ignored;
    // With an error code a failed removal does not throw out of the destructor.
    fs::remove_all(folder_, ignored);
}

Rgba RenderScene::Pixel(int x, int y) const
{
    Rgba pixel{};
    glReadBuffer(GL_BACK);
    // GL counts y from the bottom, unlike PngImage. Read before Swap, as the back buffer's content
    // is undefined afterwards.
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

void RenderScene::Swap() { SharedWindow().Swap(); }
