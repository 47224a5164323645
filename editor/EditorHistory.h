#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One placed object of a snapshot: its cell, the cell's revision when it was written, and its "Gridbox"
// element as text, shared with later snapshots while the cell does not change.
struct CellSnapshot {
    unsigned index = 0;
    std::uint64_t revision = 0;
    std::shared_ptr<const std::string> gridbox;
};

// One undo snapshot: the placed objects in cell order and the grid size after an action, and its name.
struct HistoryEntry {
    int columns = 0;
    int rows = 0;
    std::vector<CellSnapshot> cells;
    std::string action;
};

// The editor's block in the engine object, outliving the editor state: the working document of level
// saves, the undo snapshots with the index the user is at and the one last loaded, the action recorded
// and not yet snapshotted, and the path of the last file dropped on the window.
class EditorHistory {
public:
    // Longest dropped path kept.
    static constexpr std::size_t kDroppedPathSize = 255;

    // The snapshot is taken by the history window on its next update.
    void Record(const std::string& action) {
        pendingAction = action;
        changed = true;
    }
    void SetDroppedFile(const std::string& path) { droppedFile = path.substr(0, kDroppedPathSize); }

    tinyxml2::XMLDocument workingDocument{true, tinyxml2::PRESERVE_WHITESPACE};
    std::vector<std::unique_ptr<HistoryEntry>> entries;
    bool changed = false;
    // The next snapshot starts the list anew: undo never goes back into another level.
    bool fencePending = false;
    std::string pendingAction;
    std::string droppedFile;
    int current = -1;
    int loaded = -1;
};
