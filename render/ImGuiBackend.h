#pragma once

#include "core/Vector2D.h"

struct ImDrawData;

// Mouse state the GUI frame is fed with, taken from Input by the main loop.
struct GuiMouse {
    bool focused = false;
    bool buttons[3] = {false, false, false};
    bool ctrl = false;
};

// The GL objects the GUI is drawn with, and its per-frame feed.
bool CreateImGuiDeviceObjects();
void DestroyImGuiDeviceObjects();
// Cursor normalised to the client area; display size in pixels; dt > 0.
void BeginImGuiFrame(const Vector2D& cursor, const Vector2D& displaySize, float dt, const GuiMouse& mouse);
void RenderImGuiDrawLists(ImDrawData* drawData);
