#pragma once

// The small images of the field editors' buttons, each decoded and uploaded on first use and kept
// for the run.
// Side of the crosshair buttons that arm a pick.
inline constexpr float kPickIconSize = 13.5f;

enum class EditorIcon { Crosshair, RelativeCrosshair, UpArrow, DownArrow, Delete };

// An image button of the icon at size x size pixels (whole image, default frame, transparent
// background, white tint) under a fresh editor id. True when pressed.
bool DrawIconButton(EditorIcon icon, float size);
