#pragma once

#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

// One undo snapshot: the placed objects (and the grid size) after an action, and the action's name.
struct HistoryEntry {
    tinyxml2::XMLDocument document{true, tinyxml2::PRESERVE_WHITESPACE};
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
