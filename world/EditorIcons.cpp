#include "world/EditorIcons.h"

#include <imgui.h>

#include <array>
#include <cstdint>
#include <memory>

#include "core/EditorGui.h"
#include "render/ImageData.h"

namespace {

constexpr std::array<const char*, 5> kIconFiles = {
    "Sprites/Editor/crosshair.png", "Sprites/Editor/relativecrosshair.png", "Sprites/Editor/uparrow.png",
    "Sprites/Editor/downarrow.png", "Sprites/Editor/delete.png"};

ImTextureID IconTexture(EditorIcon icon) {
    static std::array<std::unique_ptr<ImageData>, kIconFiles.size()> images;
    std::unique_ptr<ImageData>& image = images[static_cast<std::size_t>(icon)];
    if (image == nullptr) {
        image = std::make_unique<ImageData>(kIconFiles[static_cast<std::size_t>(icon)]);
    }
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(image->texture));
}

} // namespace

bool DrawIconButton(EditorIcon icon, float size) {
    const EditorIdScope id(0);
    return ImGui::ImageButton(IconTexture(icon), ImVec2(size, size));
}
