#pragma once

#include "core/Vector2D.h"

struct ImDrawData;

// Mouse state the GUI frame is fed with, taken from Input by the main loop.
struct GuiMouse {
    bool focused = false;
    bool buttons[3] = {false, false, false};
    bool ctrl = false;
};

// The GL objects the GUI is drawn with (and its font texture), its mouse feed
// and the drawing of its command lists.
bool CreateImGuiDeviceObjects();
void DestroyImGuiDeviceObjects();
// Before the GUI's new frame: cursor normalised to the client area, display size in pixels.
void FeedImGuiMouse(const Vector2D& cursor, const Vector2D& displaySize, const GuiMouse& mouse);
void RenderImGuiDrawLists(ImDrawData* drawData);
