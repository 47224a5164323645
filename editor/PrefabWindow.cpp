/*
 * Draws the prefab list and the level settings, and carries edits of the grid size over to the
 * editor's grid. A typed size first lands in settings_.gridSize alone, while previousGrid_ keeps
 * the size the grid was last given. UpdateGridSize compares the two, then either puts the old size
 * back through RevertGrid or hands both to ResizeGrid, which moves the objects into a new set of
 * cells. InitEditor and ApplyGridSize set the size directly, without moving objects.
 */
#include "editor/PrefabWindow.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

#include "core/GamePath.h"
#include "core/Model.h"
#include "core/WarningBox.h"
#include "editor/Editor.h"
#include "editor/EditorObject.h"
#include "render/Graphics.h"

namespace {

constexpr const char* kDeletePopup = "Delete Prefab?";
constexpr float kDefaultColumns = 137.0f;
constexpr float kDefaultRows = 80.0f;

Logger& Log() { return Model::Instance()->GetLogger(); }

// The field of the grid size, refreshed from its member.
void PullGridField(LevelSettings& settings) {
    // Matched by address, so the other two-component fields keep their cached values.
    for (auto& field : settings.GetFields().vec2ds) {
        if (field.member == &settings.gridSize) {
            field.cache = *field.member;
        }
    }
}

} // namespace

PrefabWindow::PrefabWindow(Editor* editor) : GuiWindow(editor, "Prefabs") {
    // The members are set first; Pull then brings the edit fields in line with them.
    settings_.levelZoom = 4.5f;
    settings_.gridSize = Vector2D(kDefaultColumns, kDefaultRows);
    settings_.Pull();
}

void PrefabWindow::InitEditor(Editor* editor) {
    settings_.Push();
    // An invalid size falls back to the defaults before the grid is built, and Pull makes the
    // field show the size really used.
    if (!ObjectDirectory::IsValidGridSize(settings_.gridSize.x, settings_.gridSize.y)) {
        Log().Log(true, 1, "Level grid size ", settings_.gridSize.x, " x ", settings_.gridSize.y,
                  " refused: the grid is built at ", kDefaultColumns, " x ", kDefaultRows);
        settings_.gridSize = Vector2D(kDefaultColumns, kDefaultRows);
        settings_.Pull();
    }
    previousGrid_ = settings_.gridSize;
    editor->grid.SetGridSize(settings_.gridSize.x, settings_.gridSize.y);
}

void PrefabWindow::UpdateEditor(Editor*) {
    Graphics* graphics = Graphics::Current();
    const float zoom = settings_.levelZoom;
    // Written as !(zoom > 0) so that NaN is refused along with zero and negative values; isfinite
    // then refuses infinity. The division below depends on this.
    if (graphics == nullptr || !(zoom > 0.0f) || !std::isfinite(zoom)) {
        return;
    }
    // Half the side of the outlined square around the origin: the default zoom of 4.5 gives about
    // 0.22, and a larger zoom gives a smaller box.
    const float extent = 1.0f / zoom;
    graphics->GetDebugDraw().DrawBox(Vector2D(-extent, -extent), Vector2D(extent, extent), Vector4(1.0f, 1.0f, 1.0f, 1.0f),
                                     2.5f);
}

void PrefabWindow::DrawEditor(Editor* editor) {
    if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows)) {
        settings_.Push();
    }
    ImGui::TextUnformatted("Select a Prefab");
    // The pointers borrow the entries' own strings, so the list is rebuilt at each draw and used
    // up before a delete or save below can change the prefabs.
    std::vector<const char*> names;
    for (const PrefabEntry& entry : editor->prefabs) {
        names.push_back(entry.GetName().c_str());
    }
    ImGui::ListBox("##Prefabs", &editor->chosenIndex, names.data(), static_cast<int>(names.size()),
                   static_cast<int>(names.size()));
    // Entry 0 cannot be deleted: the popup does not open for it, and DeletePrefab refuses it as
    // well.
    if (ImGui::Button("Delete Prefab") && editor->chosenIndex > 0) {
        ImGui::OpenPopup(kDeletePopup);
    }
    DrawDeleteConfirmation(*editor);
    ImGui::SameLine();
    if (ImGui::Button("Save All Prefabs")) {
        SaveAllPrefabs(*editor);
    }
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip("%s", "Use this to get rid of all prefab-related console warnings.");
    }
    ImGui::Separator();
    settings_.DrawEditor();
    if (ImGui::Button("Update Grid Size")) {
        UpdateGridSize(*editor);
    }
    ImGui::TextWrapped("%s", "Modify the Grid_WH options to adjust the grid settings.");
    // Copied at each draw, so a new colour shows without a button, unlike the grid size.
    editor->backgroundColour = settings_.backgroundColor;
}

void PrefabWindow::DrawDeleteConfirmation(Editor& editor) {
    if (!ImGui::BeginPopupModal(kDeletePopup, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        return;
    }
    // A negative index turns into a huge unsigned value, so the single comparison below covers
    // both ends of the range.
    const std::size_t chosen = static_cast<std::size_t>(editor.chosenIndex);
    if (chosen >= editor.prefabs.size()) {
        ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
        return;
    }
    const PrefabEntry& entry = editor.prefabs[chosen];
    ImGui::Text("Delete the prefab \"%s\" and its file?", entry.GetName().c_str());
    ImGui::TextUnformatted(entry.GetPath().c_str());
    if (ImGui::Button("Delete")) {
        DeletePrefab(editor);
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) {
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

void PrefabWindow::DeletePrefab(Editor& editor) {
    const int chosen = editor.chosenIndex;
    if (chosen <= 0 || chosen >= static_cast<int>(editor.prefabs.size())) {
        return;
    }
    // Copied rather than referenced, because the erase destroys or overwrites the string it comes
    // from.
    const std::string path = editor.prefabs[static_cast<std::size_t>(chosen)].GetPath();
    editor.prefabs.erase(editor.prefabs.begin() + chosen);
    // The entries behind the erased one have moved down by one, so both indices go back to entry 0
    // instead of pointing at a neighbour.
    editor.chosenIndex = 0;
    editor.placingIndex = 0;
    // An entry without a file, or with one outside the game folder, loses just its place in the
    // list. If the removal fails, the entry stays gone and the failure is logged.
    if (!path.empty() && IsInsideGameFolder(path) && std::remove(ResolveGamePath(path).c_str()) != 0) {
        Log().Log(true, 2, "The prefab file ", path, " could not be deleted");
    }
}

void PrefabWindow::SaveAllPrefabs(Editor& editor) {
    // By index over the entries there are now: saving a new name appends an entry.
    const std::size_t count = editor.prefabs.size();
    for (std::size_t i = 0; i < count; ++i) {
        EditorObject object(&editor.grid);
        object.InitFromPrefab(editor.prefabs[i]);
        editor.SavePrefab(object);
        object.Clear();
    }
}

// Works as long as previousGrid_ has not yet taken the new size, so the refusals in UpdateGridSize
// come before ResizeGrid.
void PrefabWindow::RevertGrid() {
    settings_.gridSize = previousGrid_;
    settings_.Pull();
}

bool PrefabWindow::UpdateGridSize(Editor& editor) {
    PullGridField(settings_);
    const Vector2D size = settings_.gridSize;
    if (!ObjectDirectory::IsValidGridSize(size.x, size.y)) {
        ShowWarningBox("The grid size must be whole numbers from 1 to " + std::to_string(ObjectDirectory::kMaxSide) +
                       ", at most " + std::to_string(ObjectDirectory::kMaxCells) + " cells!");
        RevertGrid();
        return false;
    }
    const Vector2D change = size - previousGrid_;
    // Half of the change goes to each side, so it must be even. Comparing with != 0 also catches
    // shrinking, where -3 % 2 is -1.
    if (static_cast<long long>(change.x) % 2 != 0 || static_cast<long long>(change.y) % 2 != 0) {
        ShowWarningBox("Difference in grid width/height must be an even number!");
        RevertGrid();
        return false;
    }
    if ((change.x < 0.0f || change.y < 0.0f) && ShrinkCutsObjects(editor, change.x, change.y)) {
        ShowWarningBox("The new grid size is too small to fit all the objects within the scene!");
        RevertGrid();
        return false;
    }
    ResizeGrid(editor, previousGrid_.x, previousGrid_.y, size.x, size.y);
    Log().Log(true, 0, "Grid successfully resized!");
    // Recorded after the resize has gone through, so a refused size adds nothing to the history.
    Model::Instance()->GetEditorHistory().Record("Resized Grid");
    return true;
}

// Must run while the grid still has its old size. Half of each negative change is cut from either
// side: with 10 columns and a width change of -4, n is 2 and columns 0, 1, 8 and 9 have to be
// empty. A dimension that grows is not checked.
bool PrefabWindow::ShrinkCutsObjects(Editor& editor, float widthChange, float heightChange) const {
    ObjectDirectory& grid = editor.grid;
    const int columns = grid.Columns();
    const int rows = grid.Rows();
    const auto occupied = [&grid](int column, int row) {
        return grid.Cell(column * grid.Rows() + row).GetOwner() != nullptr;
    };
    if (widthChange < 0.0f) {
        const int n = static_cast<int>(std::fabs(widthChange * 0.5f));
        for (int column = 0; column < columns; ++column) {
            if (column >= n && column < columns - n) {
                continue;
            }
            for (int row = 0; row < rows; ++row) {
                if (occupied(column, row)) {
                    return true;
                }
            }
        }
    }
    if (heightChange < 0.0f) {
        const int m = static_cast<int>(std::fabs(heightChange * 0.5f));
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                if ((row < m || row >= rows - m) && occupied(column, row)) {
                    return true;
                }
            }
        }
    }
    return false;
}

void PrefabWindow::ResizeGrid(Editor& editor, float oldWidth, float oldHeight, float newWidth, float newHeight) {
    // The old cells are destroyed further down, so the editor lets go of its references to them
    // first.
    editor.DropGridReferences();
    std::vector<std::unique_ptr<EditorObject>> oldCells = editor.grid.TakeCells();
    settings_.Push();
    settings_.gridSize = Vector2D(newWidth, newHeight);
    // The old size arrives by value, so overwriting previousGrid_ here does not disturb the
    // calculation below even though the caller passed its members.
    previousGrid_ = settings_.gridSize;
    editor.grid.SetGridSize(newWidth, newHeight);
    const float dx = std::ceil((newWidth - oldWidth) * 0.5f);
    const float dy = std::ceil((newHeight - oldHeight) * 0.5f);
    for (const std::unique_ptr<EditorObject>& cell : oldCells) {
        if (!cell->HasComponents()) {
            continue;
        }
        const float id = static_cast<float>(cell->GetId());
        // Ids count down each column in turn. Going from 4 x 4 to 6 x 6 gives dx = dy = 1, and id
        // 5 (column 1, row 1) becomes 6 + 5 + 2 + 1 = 14, which is column 2, row 2 in columns of
        // 6.
        const float target = std::trunc(newHeight * dx + id + 2.0f * dy * std::trunc(id / oldHeight) + dy);
        // Catches targets outside the whole grid, not an object in a cut row, whose target can
        // fall in the neighbouring column. Shrinking therefore needs ShrinkCutsObjects to have
        // passed first.
        if (target < 0.0f || target >= static_cast<float>(editor.grid.CellCount())) {
            Log().Log(true, 1, "Object ", cell->GetId(), " does not fit the resized grid");
            continue;
        }
        editor.grid.Cell(static_cast<int>(target)).TakeComponents(*cell, oldWidth, oldHeight, newWidth, newHeight);
    }
    // The old cells have to live until their components are taken; the occupied cells are gathered
    // again once they are gone.
    oldCells.clear();
    editor.grid.RebuildOccupied();
    settings_.Pull();
}

// Skips the checks, the object transfer and the history record of UpdateGridSize, but keeps
// settings, previousGrid_ and grid in step.
void PrefabWindow::ApplyGridSize(Editor& editor, Vector2D size) {
    settings_.gridSize = size;
    previousGrid_ = size;
    settings_.Pull();
    editor.grid.SetGridSize(size.x, size.y);
}
