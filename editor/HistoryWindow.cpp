#include "editor/HistoryWindow.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "core/Model.h"
#include "editor/Editor.h"
#include "editor/PrefabWindow.h"

namespace {

constexpr int kZKey = 'Z';
constexpr int kYKey = 'Y';

int Capacity() { return std::max(0, Model::Instance()->GetConfig().numberOfHistoryElements); }

void LeaveEntry(Editor& editor) {
    editor.DropGridReferences();
    editor.placingIndex = 0;
}

} // namespace

HistoryWindow::HistoryWindow(Editor* editor)
    : GuiWindow(editor, "History"), history_(Model::Instance()->GetEditorHistory()) {}

void HistoryWindow::TakeSnapshot(Editor& editor) {
    std::vector<std::unique_ptr<HistoryEntry>>& entries = history_.entries;
    if (history_.fencePending) {
        // A level load starts the list anew: undo never brings another level's objects in.
        entries.clear();
        history_.current = history_.loaded = -1;
        history_.fencePending = false;
    } else if (history_.current != static_cast<int>(entries.size()) - 1) {
        entries.erase(entries.begin() + (history_.current + 1), entries.end());
    }
    auto entry = std::make_unique<HistoryEntry>();
    tinyxml2::XMLElement* root = entry->document.NewElement("Root");
    // The grid size goes with the objects, so that an undo across a resize restores both.
    root->SetAttribute("Columns", editor.grid.Columns());
    root->SetAttribute("Rows", editor.grid.Rows());
    entry->document.InsertEndChild(root);
    editor.grid.WriteObjects(entry->document, root);
    entry->action = history_.pendingAction;
    history_.changed = false;
    entries.push_back(std::move(entry));
    if (static_cast<int>(entries.size()) > Capacity()) {
        entries.erase(entries.begin());
    } else {
        ++history_.current;
        ++history_.loaded;
    }
}

void HistoryWindow::Reload(Editor& editor) {
    LeaveEntry(editor);
    editor.grid.Clear();
    const tinyxml2::XMLElement* root =
        history_.entries[static_cast<std::size_t>(history_.current)]->document.FirstChildElement();
    const int columns = root->IntAttribute("Columns", editor.grid.Columns());
    const int rows = root->IntAttribute("Rows", editor.grid.Rows());
    if (columns != editor.grid.Columns() || rows != editor.grid.Rows()) {
        if (auto* prefabs = editor.GetWindows().FindAs<PrefabWindow>("Prefabs")) {
            prefabs->ApplyGridSize(editor, Vector2D(static_cast<float>(columns), static_cast<float>(rows)));
        }
    }
    editor.grid.ReadObjects(root->FirstChildElement());
    history_.loaded = history_.current;
}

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
    ImGui::ListBox("Previous Actions", &history_.current, names.data(), static_cast<int>(names.size()),
                   std::max(1, Capacity()));
    if (ImGui::Button("Clear History") && history_.current > 0) {
        entries.erase(entries.begin(), entries.begin() + history_.current);
        history_.current = 0;
        history_.loaded = 0;
    }
}
