/*
 * Outlines the selected meshes and edits or acts on them through the editor's EditorLayers.
 * UpdateEditor draws the outlines and reads the keys, while DrawEditor shows either the buttons
 * for a multiple selection or the full fields of a single mesh. Move and Delete go to the same
 * EditorLayers calls from keys and buttons.
 */
#include "editor/MeshProperties.h"

#include <imgui.h>

#include <cmath>

#include "core/LevelGrid.h"
#include "editor/Editor.h"
#include "render/Graphics.h"
#include "render/Texture.h"

namespace {

constexpr int kEnterKey = 0x0D;
constexpr int kDeleteKey = 0x2E;
constexpr int kMKey = 'M';
const Vector4 kOutlineColour(0.0f, 1.0f, 0.0f, 1.0f);
constexpr float kOutlineWidth = 2.5f;

void Outline(const MeshObject& mesh, Vector2D half) {
    if (Graphics* graphics = Graphics::Current()) {
        const Vector2D centre = mesh.mesh.GetPosition();
        graphics->GetDebugDraw().DrawBox(centre - half, centre + half, kOutlineColour, kOutlineWidth);
    }
}

// The Move and Delete buttons on one line.
void MoveAndDelete(EditorLayers& layers) {
    if (ImGui::Button("Move")) {
        layers.StartMove();
    }
    ImGui::SameLine();
    if (ImGui::Button("Delete")) {
        layers.DeleteSelected();
    }
}

} // namespace

void MeshProperties::UpdateEditor(Editor* editor) {
    EditorLayers& layers = editor->layers;
    const Vector2D size = layers.SelectedSize();
    // The size counts tiles, so a width of 3 gives a half width of 1.5 tile widths. The one half
    // size serves every outlined mesh.
    const Vector2D half(size.x * kTileWidth / 2.0f, size.y * kTileHeight / 2.0f);
    if (const MeshObject* selected = layers.Selected()) {
        Outline(*selected, half);
    } else if (layers.IsMultiSelect()) {
        for (const MeshObject* mesh : layers.Selection()) {
            Outline(*mesh, half);
        }
    }
    if (editor->IsShortcutReleased(kMKey)) {
        layers.StartMove();
    }
    if (editor->IsShortcutReleased(kDeleteKey)) {
        layers.DeleteSelected();
    }
}

void MeshProperties::DrawEditor(Editor* editor) {
    EditorLayers& layers = editor->layers;
    // A multiple selection takes precedence, and its fields are not shown.
    if (!layers.Selection().empty()) {
        ImGui::TextUnformatted("Select what to do with the selected objects");
        MoveAndDelete(layers);
    } else if (MeshObject* selected = layers.Selected()) {
        DrawSelected(*editor, *selected);
    }
}

void MeshProperties::DrawSelected(Editor& editor, MeshObject& mesh) {
    EditorLayers& layers = editor.layers;
    // Pull is held back while this window or a child has focus, so that values being typed are not
    // replaced before Update applies them.
    if (!ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows)) {
        mesh.Pull();
    }
    ImGui::TextUnformatted(mesh.GetName().c_str());
    mesh.DrawEditor();
    if (ImGui::Button("Update") || editor.IsShortcutReleased(kEnterKey)) {
        layers.StopMoving();
        layers.ApplyFields(mesh);
        // Giving up the focus lets the next draw pull the mesh's values into the fields again.
        ImGui::SetWindowFocus(nullptr);
    }
    ImGui::SameLine();
    MoveAndDelete(layers);
    // Delete may have taken the mesh.
    if (layers.Selected() == &mesh && ImGui::Button("Fit to texture ratio")) {
        FitToTextureRatio(mesh);
    }
}

void MeshProperties::FitToTextureRatio(MeshObject& mesh) {
    // While its image loads, a texture shows the placeholder, whose size is not the image's.
    const Texture* texture = mesh.mesh.texture;
    if (texture == nullptr || !texture->IsLoaded()) {
        return;
    }
    // Nothing is divided by an empty size.
    const Vector2D size = texture->GetSize();
    // The negated form also turns away a NaN size.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        return;
    }
    const Vector2D scale = mesh.mesh.GetScale();
    // A 200 by 100 image on a mesh with x scale 3 gives 3 * 100 / 200 = 1.5.
    const float height = scale.x * size.y / size.x;
    if (!std::isfinite(height)) {
        return;
    }
    mesh.mesh.SetScale(scale.x, height);
    mesh.mesh.UpdateMatrix();
    // Pulled at once, because the focused window would otherwise keep showing the old scale.
    mesh.Pull();
}
