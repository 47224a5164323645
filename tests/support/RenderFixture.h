#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/RenderHost.h"

class PlatformWindow;

// A renderer host with settable answers, over a real window of the platform layer.
class TestRenderHost : public RenderHost {
public:
    float DeltaTime() const override { return deltaTime; }
    Vector2D WindowSize() const override { return windowSize; }
    Vector2D FrameBufferSize(int width, int height) const override;
    void SetLetterboxViewport() override;
    Vector2D CursorClient() const override { return cursor; }
    void SetSwapInterval(int interval) override;

    float deltaTime = 1.0f / 60.0f;
    Vector2D windowSize{320.0f, 180.0f};
    Vector2D cursor;
};

using Rgba = std::array<std::uint8_t, 4>;

// Writes an 8-bit RGBA PNG (rows top first).
void WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
// A width x height PNG of one colour.
void WriteSolidPng(const std::string& path, int width, int height, const Rgba& color);

// A scratch game folder (shaders and fonts of the repository, small generated
// sprites) made the working directory, and a window of the given size that
// stays open for the whole test process.
class RenderScene {
public:
    explicit RenderScene(int width = 320, int height = 180);
    ~RenderScene();

    const std::string& Folder() const { return folder_; }
    // The pixel at (x, y) of the back buffer, from the lower-left corner.
    Rgba Pixel(int x, int y) const;
    void Swap();
    TestRenderHost host;

private:
    std::string folder_;
    std::string previousDirectory_;
};
