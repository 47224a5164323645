#pragma once

#include "render/RenderHost.h"

// The renderer's host in the game: the engine object's clock, configuration,
// window and input.
class EngineRenderHost : public RenderHost {
public:
    float DeltaTime() const override;
    Vector2D WindowSize() const override;
    Vector2D FrameBufferSize(int width, int height) const override;
    void SetLetterboxViewport() override;
    Vector2D CursorClient() const override;
    void SetSwapInterval(int interval) override;
};
