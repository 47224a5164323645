/*
 * Draws the folder path, the toolbar and the tiles of the current listing, and passes presses on
 * to it. The previews are advanced last, after any change of folder.
 */
#include "editor/ResourceWindow.h"

#include <imgui.h>

#include "editor/Editor.h"
#include "editor/ResourceEntry.h"

namespace {

constexpr float kTileSize = 50.0f;
constexpr float kTileSpacing = 1.65f;
constexpr float kToolbarIconSize = 13.0f;

bool ToolbarButton(int id, EditorIcon icon) {
    ImGui::SameLine();
    ImGui::PushID(id);
    const bool pressed = ImGui::ImageButton(GuiTexture(IconImage(icon)), ImVec2(kToolbarIconSize, kToolbarIconSize));
    ImGui::PopID();
    return pressed;
}

} // namespace

// Rounded down: a width of 400 gives 400 / 50 / 1.65 = 4.8, so 4 tiles.
unsigned TilesPerRow(float windowWidth) { return static_cast<unsigned>(windowWidth / kTileSize / kTileSpacing); }

ResourceWindow::ResourceWindow(Editor* editor) : GuiWindow(editor, "Resources") {}

void ResourceWindow::DrawEditor(Editor* editor) {
    ImGui::TextUnformatted(listing_.Folder().c_str());
    if (ToolbarButton(0, EditorIcon::Refresh)) {
        listing_.Refresh();
    }
    // At the top folder the button is not even drawn, since CanGoUp is tested first.
    if (listing_.CanGoUp() && ToolbarButton(1, EditorIcon::UpArrow)) {
        listing_.GoUp();
    }
    const unsigned perRow = TilesPerRow(ImGui::GetWindowWidth());
    const auto& entries = listing_.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Testing perRow first keeps a very narrow window, where it is 0, from dividing by zero.
        if (perRow > 1 && i % perRow != 0) {
            ImGui::SameLine();
        }
        const std::string folder = entries[i]->Draw(kTileSize, editor->selection, static_cast<int>(i));
        if (!folder.empty()) {
            // The entries are rebuilt: no further tile this frame.
            listing_.ListDirectory(folder);
            break;
        }
    }
    listing_.UpdatePreviews();
}
