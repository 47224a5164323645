#pragma once

#include "core/Vector2D.h"

// What the renderer needs of the engine around it: the frame clock, the
// configured window size, the window's letterbox and swap interval, the cursor.
// The engine object supplies it; tests and benchmarks supply their own.
class RenderHost {
public:
    virtual ~RenderHost() = default;

    virtual float DeltaTime() const = 0;
    // Configured client size in pixels ("WindowWidth", "WindowHeight").
    virtual Vector2D WindowSize() const = 0;
    // Size the G-buffer is built at: the client size, or the screen's in full screen.
    virtual Vector2D FrameBufferSize(int width, int height) const = 0;
    virtual void SetLetterboxViewport() = 0;
    // Cursor normalised to the whole client area (-1..1, y up).
    virtual Vector2D CursorClient() const = 0;
    virtual void SetSwapInterval(int interval) = 0;
};
