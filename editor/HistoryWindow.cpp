/*
 * Keeps undo history as a list of grid snapshots. UpdateEditor takes a snapshot when a change is
 * flagged, lets the keys move history_.current, and calls Reload when current differs from loaded,
 * the entry the grid now shows. Cells carry revision numbers: equal revisions mean equal objects,
 * so snapshots share text and Reload leaves such cells alone. The state lives in the Model's
 * EditorHistory, not in the window.
 */
#include "editor/HistoryWindow.h"

#include <imgui.h>
#include <tinyxml2.h>

#include <algorithm>
#include <vector>

#include "core/Model.h"
#include "editor/Editor.h"
#include "editor/EditorObject.h"
#include "editor/PrefabWindow.h"

namespace {

constexpr int kZKey = 'Z';
constexpr int kYKey = 'Y';

// A negative setting counts as 0, which keeps no entries.
int Capacity() { return std::max(0, Model::Instance()->GetConfig().numberOfHistoryElements); }

// Drops what the editor holds of grid objects before a step changes or empties their cells.
void LeaveEntry(Editor& editor) {
    editor.DropGridReferences();
    editor.placingIndex = 0;
}

// Cells whose objects may have changed without a new revision get one.
void RenewEdited(Editor& editor) {
    // Must run before revisions are compared, or an edited cell would pass for unchanged. Indices
    // past the end of the grid are skipped.
    for (unsigned index : editor.TakeEditedCells()) {
        if (static_cast<int>(index) < editor.grid.CellCount()) {
            editor.grid.Cell(static_cast<int>(index)).Touch();
        }
    }
}

// Writes the object under a scratch root and prints just the root's first child in compact form.
// The index must be that of an occupied cell, because the child is used without a null check.
std::shared_ptr<const std::string> GridboxText(const ObjectDirectory& grid, int index) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    grid.WriteObject(document, root, index);
    tinyxml2::XMLPrinter printer(nullptr, true);
    root->FirstChildElement()->Accept(&printer);
    return std::make_shared<const std::string>(printer.CStr());
}

void ReadGridbox(ObjectDirectory& grid, const std::string& text) {
    // Whitespace is preserved so that blanks in saved text survive the round trip. Text that does
    // not parse adds nothing to the grid.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(text.c_str()) == tinyxml2::XML_SUCCESS) {
        grid.ReadObjects(document.FirstChildElement());
    }
}

// A binary search, so the cells must be sorted by ascending index. They are stored in the order of
// grid.Occupied(), which has to keep that order. The pointer returned ends with any change to the
// vector.
const CellSnapshot* Find(const std::vector<CellSnapshot>& cells, unsigned index) {
    const auto at = std::lower_bound(cells.begin(), cells.end(), index,
                                     [](const CellSnapshot& cell, unsigned wanted) { return cell.index < wanted; });
    return at != cells.end() && at->index == index ? &*at : nullptr;
}

} // namespace

HistoryWindow::HistoryWindow(Editor* editor)
    : GuiWindow(editor, "History"), history_(Model::Instance()->GetEditorHistory()) {}

// Builds the new entry completely before touching the list, because previous points into it. Then
// it drops the entries that no longer apply, appends the new one and moves current and loaded onto
// it.
void HistoryWindow::TakeSnapshot(Editor& editor) {
    std::vector<std::unique_ptr<HistoryEntry>>& entries = history_.entries;
    RenewEdited(editor);
    const ObjectDirectory& grid = editor.grid;
    auto entry = std::make_unique<HistoryEntry>();
    entry->columns = grid.Columns();
    entry->rows = grid.Rows();
    entry->action = history_.pendingAction;
    // Objects unchanged since the last snapshot share its text.
    const HistoryEntry* previous = entries.empty() || history_.loaded < 0 || history_.fencePending
                                       ? nullptr
                                       : entries[static_cast<std::size_t>(history_.loaded)].get();
    for (unsigned index : grid.Occupied()) {
        const std::uint64_t revision = editor.grid.Cell(static_cast<int>(index)).GetRevision();
        const CellSnapshot* before = previous != nullptr ? Find(previous->cells, index) : nullptr;
        // If cell 12 had revision 40 in the loaded entry and still has it, the copy shares the old
        // text by shared_ptr; with any other revision the object is written out again.
        if (before != nullptr && before->revision == revision) {
            entry->cells.push_back(*before);
        } else {
            entry->cells.push_back(CellSnapshot{index, revision, GridboxText(grid, static_cast<int>(index))});
        }
    }
    if (history_.fencePending) {
        // A level load starts the list anew: undo never brings another level's objects in.
        entries.clear();
        // The increments at the end bring both from -1 to 0, the index of the first entry.
        history_.current = history_.loaded = -1;
        history_.fencePending = false;
    } else if (history_.current != static_cast<int>(entries.size()) - 1) {
        // A new action after an undo discards the steps that could be redone: with five entries
        // and current at 2, entries 3 and 4 go and the new one becomes 3.
        entries.erase(entries.begin() + (history_.current + 1), entries.end());
    }
    history_.changed = false;
    entries.push_back(std::move(entry));
    // At a capacity of 3 with current at 2, the fourth entry pushes out the oldest. The indices
    // stay at 2, which is now the new entry, so they are raised only when nothing was removed.
    if (static_cast<int>(entries.size()) > Capacity()) {
        entries.erase(entries.begin());
    } else {
        ++history_.current;
        ++history_.loaded;
    }
}

// Makes the grid match the current entry, changing only the cells that differ. current must be a
// valid index, which UpdateEditor checks. The grid size comes first, since cell indices are meant
// for the entry's own dimensions.
void HistoryWindow::Reload(Editor& editor) {
    RenewEdited(editor);
    LeaveEntry(editor);
    HistoryEntry& entry = *history_.entries[static_cast<std::size_t>(history_.current)];
    ObjectDirectory& grid = editor.grid;
    if (entry.columns != grid.Columns() || entry.rows != grid.Rows()) {
        // The grid size goes with the objects: an undo across a resize restores both.
        if (auto* prefabs = editor.GetWindows().FindAs<PrefabWindow>("Prefabs")) {
            prefabs->ApplyGridSize(editor, Vector2D(static_cast<float>(entry.columns), static_cast<float>(entry.rows)));
        }
    }
    // Objects the entry holds as they are stay; the others are emptied first, so that the entry's objects
    // find their cells free, and then read.
    std::vector<CellSnapshot*> toRead;
    // A copy of the list, so that removing objects in the loop can't disturb the iteration.
    const std::vector<unsigned> occupied = grid.Occupied();
    for (unsigned index : occupied) {
        const CellSnapshot* wanted = Find(entry.cells, index);
        EditorObject& cell = grid.Cell(static_cast<int>(index));
        if (wanted == nullptr || wanted->revision != cell.GetRevision()) {
            grid.Remove(cell);
            cell.Clear();
        }
    }
    for (CellSnapshot& wanted : entry.cells) {
        // The range test comes first, because Cell may be asked only for indices inside the grid.
        // Cells emptied above are picked up here once their revision differs from the entry's.
        if (static_cast<int>(wanted.index) >= grid.CellCount() ||
            grid.Cell(static_cast<int>(wanted.index)).GetRevision() != wanted.revision) {
            toRead.push_back(&wanted);
        }
    }
    for (CellSnapshot* wanted : toRead) {
        ReadGridbox(grid, *wanted->gridbox);
    }
    // The objects read are the entry's: later snapshots can share its texts.
    for (CellSnapshot* wanted : toRead) {
        // If the entry held revision 40 and the object read back has 57, the entry takes 57.
        // Otherwise the next snapshot would write the same text again.
        if (static_cast<int>(wanted->index) < grid.CellCount()) {
            wanted->revision = grid.Cell(static_cast<int>(wanted->index)).GetRevision();
        }
    }
    // Marks the entry as shown; without this the reload would repeat every frame.
    history_.loaded = history_.current;
}

// The snapshot comes before the keys, so an action and an undo in the same frame leave the action
// in the list, and last already counts it.
void HistoryWindow::UpdateEditor(Editor* editor) {
    if (history_.changed) {
        TakeSnapshot(*editor);
    }
    const int last = static_cast<int>(history_.entries.size()) - 1;
    if (editor->IsCtrlShortcutReleased(kZKey) && history_.current > 0) {
        --history_.current;
        LeaveEntry(*editor);
    }
    if (editor->IsCtrlShortcutReleased(kYKey) && history_.current < last) {
        ++history_.current;
        LeaveEntry(*editor);
    }
    // Catches a choice made in the list as well as the key steps, since both change just current.
    if (history_.current != history_.loaded && history_.current >= 0 && history_.current <= last) {
        Reload(*editor);
    }
}

void HistoryWindow::DrawEditor(Editor*) {
    std::vector<std::unique_ptr<HistoryEntry>>& entries = history_.entries;
    if (entries.empty()) {
        return;
    }
    std::vector<const char*> names;
    for (const std::unique_ptr<HistoryEntry>& entry : entries) {
        names.push_back(entry->action.c_str());
    }
    // The list writes the clicked row straight into current, and the next UpdateEditor loads it.
    // The name pointers borrow from the entries and serve for this draw alone.
    ImGui::ListBox("Previous Actions", &history_.current, names.data(), static_cast<int>(names.size()),
                   std::max(1, Capacity()));
    if (ImGui::Button("Clear History") && history_.current > 0) {
        // Removes what lies before the current entry and keeps later ones for redo: with five
        // entries and current at 3, entries 0 to 2 go, 3 becomes 0 and 4 becomes 1.
        entries.erase(entries.begin(), entries.begin() + history_.current);
        history_.current = 0;
        history_.loaded = 0;
    }
}
