#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Vector2D.h"
#include "render/MeshObject.h"

namespace tinyxml2 {
class XMLElement;
} // namespace tinyxml2

class Editor;

using MeshObjectList = std::vector<std::unique_ptr<MeshObject>>;

// The level's two decoration layers as the editor edits them: for each, a palette of template meshes (kept
// in the layer file) and the meshes placed in the level.
class EditorLayers {
public:
    static constexpr std::size_t kTextSize = 50;
    static constexpr int kBackgroundDepth = 2;
    static constexpr int kForegroundDepth = 8;

    explicit EditorLayers(Editor* editor);
    ~EditorLayers();
    EditorLayers(const EditorLayers&) = delete;
    EditorLayers& operator=(const EditorLayers&) = delete;

    // Layer 0 edits the background, 2 the foreground, any other none.
    void SetLayer(int layer);
    void UpdateBackground();
    void UpdateForeground();
    void StartMove();
    void DeleteSelected();
    // A palette entry from the "Create a new Mesh object" form (name, texture, depth); the form is emptied.
    void AddPaletteEntry();
    // An edited mesh takes its fields and is drawn again at its depth.
    static void ApplyFields(MeshObject& mesh);
    void LoadPalettes();
    // False when the layer file could not be written.
    bool SavePalettes();

    // The placed meshes of both layers are removed.
    void ClearMeshes();
    // Every child element of layer becomes a placed mesh of list.
    void ReadMeshes(const tinyxml2::XMLElement* layer, MeshObjectList& list);
    MeshObjectList& ForegroundMeshes() { return foregroundMeshes_; }
    MeshObjectList& BackgroundMeshes() { return backgroundMeshes_; }
    MeshObjectList& ForegroundPalette() { return foregroundPalette_; }
    MeshObjectList& BackgroundPalette() { return backgroundPalette_; }
    MeshObjectList* CurrentPalette() const { return currentPalette_; }
    MeshObjectList* CurrentMeshes() const { return currentMeshes_; }

    // The meshes box-selected in the current layer, and the one picked alone.
    const std::vector<MeshObject*>& Selection() const { return selection_; }
    MeshObject* Selected() const { return selected_; }
    Vector2D SelectedSize() const { return selectedSize_; }
    bool IsMultiSelect() const { return multiSelect_; }
    bool IsMoving() const { return moving_; }
    void StopMoving() { moving_ = false; }
    int& PaletteIndex() { return paletteIndex_; }
    char* NewName() { return newName_.data(); }
    char* NewTexture() { return newTexture_.data(); }
    int NewDepth() const { return newDepth_; }
    // Drops the selection (meshes' selected flags cleared).
    void ClearSelection();

private:
    void UpdateLayer(int depth, MeshObjectList& palette, MeshObjectList& meshes);
    void PickMesh(MeshObjectList& meshes);
    void BoxSelect(MeshObjectList& meshes);
    // Every child element of layer becomes a mesh of list, drawn at its depth, shown or hidden.
    void ReadInto(const tinyxml2::XMLElement* layer, MeshObjectList& list, bool shown);
    void ResetPalettes();
    // Erases the mesh when it is in the list; the single selection goes with it.
    void Erase(MeshObjectList& meshes, const MeshObject* mesh);

    Editor* editor_;
    std::array<char, kTextSize> newName_{};
    std::array<char, kTextSize> newTexture_{};
    int newDepth_ = 0;
    Vector2D selectedSize_;
    MeshObject* cursorMesh_ = nullptr;
    MeshObject* selected_ = nullptr;
    int paletteIndex_ = 0;
    bool moving_ = false;
    bool multiSelect_ = false;
    std::vector<MeshObject*> selection_;
    MeshObjectList foregroundPalette_;
    MeshObjectList backgroundPalette_;
    MeshObjectList foregroundMeshes_;
    MeshObjectList backgroundMeshes_;
    MeshObjectList* currentPalette_ = nullptr;
    MeshObjectList* currentMeshes_ = nullptr;
};
