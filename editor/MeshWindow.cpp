/*
 * Lists the current layer's palette and offers a form for adding to it. The selected row and the
 * form's text live in EditorLayers, so they are shared with whatever else uses the layers. Without
 * a palette the window stays empty.
 */
#include "editor/MeshWindow.h"

#include <imgui.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/BrowseForFile.h"
#include "editor/Editor.h"

namespace {

// Copies text into a form field, cut to what the field holds.
void SetField(char* field, const std::string& text) {
    // One byte is kept for the terminator. The field must be kTextSize bytes long, as the form
    // buffers are.
    const std::size_t length = std::min(text.size(), EditorLayers::kTextSize - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

} // namespace

void MeshWindow::DrawEditor(Editor* editor) {
    EditorLayers& layers = editor->layers;
    MeshObjectList* palette = layers.CurrentPalette();
    if (palette == nullptr) {
        return;
    }
    ImGui::TextUnformatted("Select an object here to place in world space.");
    std::vector<const char*> names;
    for (const std::unique_ptr<MeshObject>& entry : *palette) {
        // Borrowed pointers, valid while the palette is unchanged; the list is rebuilt on each
        // draw.
        names.push_back(entry->GetName().c_str());
    }
    const int rows = static_cast<int>(names.size());
    // The height equals the row count, so the whole palette shows without scrolling.
    ImGui::ListBox("##Palette", &layers.PaletteIndex(), names.data(), rows, rows);
    ImGui::TextUnformatted("Create a new Mesh object");
    ImGui::InputText("Name", layers.NewName(), EditorLayers::kTextSize);
    ImGui::InputText("Texture", layers.NewTexture(), EditorLayers::kTextSize);
    ImGui::SameLine();
    if (ImGui::Button("...")) {
        std::string chosen = layers.NewTexture();
        // The form field changes only when the dialog reports success.
        if (BrowseForFile(chosen, "Sprites")) {
            SetField(layers.NewTexture(), chosen);
        }
    }
    if (ImGui::Button("Add Mesh Object")) {
        layers.AddPaletteEntry();
    }
}
