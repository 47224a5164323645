/*
 * Loads the editor's small images on demand and draws them as buttons: DrawIconButton gets the
 * picture from IconImage and its handle from GuiTexture.
 */
#include "world/EditorIcons.h"

#include <array>
#include <cstdint>
#include <memory>

#include "core/EditorGui.h"
#include "render/ImageData.h"

namespace {

// Same order as EditorIcon, whose value is the index: Delete is 4 and picks delete.png.
constexpr std::array<const char*, 12> kIconFiles = {
    "Sprites/Editor/crosshair.png", "Sprites/Editor/relativecrosshair.png", "Sprites/Editor/uparrow.png",
    "Sprites/Editor/downarrow.png", "Sprites/Editor/delete.png",            "Sprites/Editor/refresh.png",
    "Sprites/Editor/folder.png",    "Sprites/Editor/speaker.png",           "Sprites/Editor/txtfile.png",
    "Sprites/Editor/level.png",     "Sprites/Editor/unknown.png",           "Sprites/invisible.png"};

} // namespace

const ImageData& IconImage(EditorIcon icon) {
    static std::array<std::unique_ptr<ImageData>, kIconFiles.size()> images;
    // A reference to the slot, so that the image made below stays in the array for the next call.
    std::unique_ptr<ImageData>& image = images[static_cast<std::size_t>(icon)];
    if (image == nullptr) {
        image = std::make_unique<ImageData>(kIconFiles[static_cast<std::size_t>(icon)]);
    }
    return *image;
}

ImTextureID GuiTexture(const ImageData& image) {
    // Widened to a pointer-sized integer before it is reinterpreted as the handle.
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(image.texture));
}

bool DrawIconButton(EditorIcon icon, float size) {
    const EditorIdScope id(0);
    return ImGui::ImageButton(GuiTexture(IconImage(icon)), ImVec2(size, size));
}
