#pragma once

#include "core/Vector2D.h"
#include "editor/GuiWindow.h"
#include "world/LevelSettings.h"

// "Prefabs": the prefab entries to place, delete and save again, and the level settings saved with the level
// (the grid size among them, applied through "Update Grid Size").
class PrefabWindow : public GuiWindow {
public:
    explicit PrefabWindow(Editor* editor);

    void InitEditor(Editor* editor) override;
    void UpdateEditor(Editor* editor) override;
    void DrawEditor(Editor* editor) override;
    Serializable& SavedFields() override { return settings_; }

    // The checks and the resize of "Update Grid Size"; false when refused.
    bool UpdateGridSize(Editor& editor);
    bool ShrinkCutsObjects(Editor& editor, float widthChange, float heightChange) const;
    void ResizeGrid(Editor& editor, float oldWidth, float oldHeight, float newWidth, float newHeight);
    // The grid and the settings take this size (an undo step across a resize).
    void ApplyGridSize(Editor& editor, Vector2D size);
    // Deletes the chosen prefab's file and entry.
    void DeletePrefab(Editor& editor);
    void SaveAllPrefabs(Editor& editor);

    LevelSettings& Settings() { return settings_; }
    Vector2D PreviousGrid() const { return previousGrid_; }

private:
    void RevertGrid();
    void DrawDeleteConfirmation(Editor& editor);

    LevelSettings settings_;
    Vector2D previousGrid_;
};
