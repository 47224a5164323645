/*
 * Shows fixed tables of keys and their meaning, one for the editor and one for a running scene.
 * Both draw methods pass their own static table to DrawTable, so a key is added by adding a row
 * there. The tables are plain text and bind no keys.
 */
#include "editor/HelpWindow.h"

#include <imgui.h>

#include <utility>
#include <vector>

namespace {

using KeyTable = std::vector<std::pair<const char*, const char*>>;

void DrawTable(const KeyTable& table) {
    ImGui::TextUnformatted("HELP SECTION");
    for (const auto& [key, description] : table) {
        // Two columns are opened and closed again for each row, so a wrapped description sets the
        // height of its own row and the next one starts below it.
        ImGui::Columns(2, nullptr, true);
        ImGui::Separator();
        ImGui::TextUnformatted(key);
        ImGui::NextColumn();
        ImGui::TextWrapped("%s", description);
        ImGui::Columns(1);
    }
}

} // namespace

void HelpWindow::DrawEditor(Editor*) {
    static const KeyTable table = {
        {"Middle Click / Arrow Keys", "Move around view area"},
        {"Scroll", "Zoom in/out"},
        {"Right Click", "Cancel current action"},
        {"M", "Move objects"},
        {"C", "Copy objects"},
        {"Delete", "Delete objects"},
        {"\\", "Hide/show windows"},
    };
    DrawTable(table);
}

void HelpWindow::DrawGameplay(EntityList*) {
    static const KeyTable table = {
        {"Middle Click / Arrow Keys", "Move around view area"},
        {"Scroll", "Zoom in/out"},
        {"CTRL + 1", "Activate Cheats"},
        {"CTRL + G", "God Mode"},
        {"CTRL + T", "Teleport Mode"},
        {"CTRL + B", "2x Speed"},
        {"\\", "Hide/show windows"},
    };
    DrawTable(table);
}
