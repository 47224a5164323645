#pragma once

#include <imgui.h>

class ImageData;

// The small images of the editor's buttons and file tiles, each decoded and uploaded on first use and
// kept for the run.
// Side of the crosshair buttons that arm a pick.
inline constexpr float kPickIconSize = 13.5f;

enum class EditorIcon {
    Crosshair,
    RelativeCrosshair,
    UpArrow,
    DownArrow,
    Delete,
    Refresh,
    Folder,
    SoundFile,
    TextFile,
    LevelFile,
    UnknownFile,
    // An image file whose own picture is not shown yet.
    ImagePlaceholder,
};

const ImageData& IconImage(EditorIcon icon);
// The GUI's handle of an uploaded image.
ImTextureID GuiTexture(const ImageData& image);

// An image button of the icon at size x size pixels (whole image, default frame, transparent
// background, white tint) under a fresh editor id. True when pressed.
bool DrawIconButton(EditorIcon icon, float size);
