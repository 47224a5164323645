/*
 * Answers the renderer's questions about time, window and cursor by forwarding each call to the
 * engine singleton, keeping no state of its own.
 */
#include "render/EngineRenderHost.h"

#include "core/Model.h"

namespace {
// The instance is dereferenced without a check, so the engine object must exist before any of
// these calls.
Model& Engine() { return *Model::Instance(); }
} // namespace

float EngineRenderHost::DeltaTime() const { return Engine().GetDeltaTime(); }

Vector2D EngineRenderHost::WindowSize() const
{
    const ConfigData& config = Engine().GetConfig();
    return Vector2D(static_cast<float>(config.windowWidth), static_cast<float>(config.windowHeight));
}

// Full screen is borderless on the desktop: the client area is the screen.
Vector2D EngineRenderHost::FrameBufferSize(int width, int height) const
{
    return Vector2D(static_cast<float>(width), static_cast<float>(height));
}

void EngineRenderHost::SetLetterboxViewport() { Engine().GetWindow().SetLetterboxViewport(); }

Vector2D EngineRenderHost::CursorClient() const { return Engine().GetInput().GetClientCursorPosition(); }

void EngineRenderHost::SetSwapInterval(int interval) { Engine().GetWindow().SetSwapInterval(interval); }
