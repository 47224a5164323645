#include "editor/ComponentWindow.h"

#include <imgui.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/Model.h"
#include "core/WarningBox.h"
#include "editor/Editor.h"
#include "editor/EditorObject.h"
#include "world/Component.h"
#include "world/ComponentLists.h"
#include "editor/WrappedTooltip.h"

namespace {

constexpr int kMKey = 'M';
constexpr int kCKey = 'C';
constexpr int kDeleteKey = 0x2E;
constexpr const char* kContextPopup = "Context";

// "Add a Component", then the names of every component type sorted by their bytes (so "HUD" comes before
// "Hidable"); built once.
const std::vector<const char*>& AddableComponents() {
    static const std::vector<const char*> names = [] {
        std::vector<std::string_view> sorted;
        for (ComponentType type = ComponentTypes::None + 1; type < ComponentTypes::Count; ++type) {
            sorted.push_back(ComponentName(type));
        }
        std::sort(sorted.begin(), sorted.end());
        sorted.insert(sorted.begin(), ComponentName(ComponentTypes::None));
        // The table's names are literals: each view ends where its C string does.
        std::vector<const char*> items;
        for (std::string_view name : sorted) {
            items.push_back(name.data());
        }
        return items;
    }();
    return names;
}

void DrawSelectionButtons(Editor& editor) {
    if (ImGui::Button("Move")) {
        editor.MoveSelection();
    }
    ImGui::SameLine();
    if (ImGui::Button("Copy")) {
        editor.CopySelection();
    }
    ImGui::SameLine();
    if (ImGui::Button("Delete")) {
        editor.DeleteSelection();
    }
}

// The object's components become clones of those of the first prefab entry of its name; without such an
// entry a warning says so and nothing changes.
void ResetToPrefab(Editor& editor, EditorObject& object) {
    const std::string name = object.GetName();
    for (const PrefabEntry& entry : editor.prefabs) {
        // Only entries read from a prefab file: "None" and the empty entries of other files hold nothing.
        if (!entry.GetPath().empty() && entry.GetName() == name) {
            // The old components go, and with them any field a pick was armed on.
            Model::Instance()->GetConfig().ClearPickTargets();
            object.SetComponents(CloneComponents(entry.GetComponents()));
            object.InitComponents();
            return;
        }
    }
    ShowWarningBox("Could not find prefab to reset to!");
}

void DrawSingle(Editor& editor, EditorObject& object) {
    ImGui::InputText("Prefab Name", object.NameBuffer(), EditorObject::kNameSize);
    ShowWrappedTooltip("Input your Prefab name");
    if (ImGui::Button("Save Prefab")) {
        editor.SavePrefab(object);
    }
    ImGui::SameLine();
    if (ImGui::Button("Reset Item")) {
        ResetToPrefab(editor, object);
    }
    ImGui::SameLine();
    DrawSelectionButtons(editor);
    if (editor.selection.empty()) {
        return;
    }
    ImGui::Separator();
    const std::vector<const char*>& components = AddableComponents();
    const int count = static_cast<int>(components.size());
    int chosen = 0;
    ImGui::Combo("##Add a Component", &chosen, components.data(), count, count);
    ShowWrappedTooltip("List of available components to add to the object");
    if (chosen > 0 && chosen < count) {
        object.AddComponent(FindComponentType(components[static_cast<std::size_t>(chosen)]));
    }
    ImGui::BeginChild("Components Section", ImVec2(0.0f, -ImGui::GetTextLineHeightWithSpacing()), true,
                      ImGuiWindowFlags_HorizontalScrollbar);
    object.DrawComponentsGui();
    ImGui::EndChild();
}

void DrawMultiple(Editor& editor) {
    if (ImGui::BeginPopupContextWindow(kContextPopup)) {
        if (const Component* clipboard = Model::Instance()->GetConfig().GetClipboardComponent()) {
            const std::string paste = "Paste " + std::string(ComponentName(clipboard->GetType())) + " Component";
            if (ImGui::MenuItem(paste.c_str())) {
                for (EditorObject* object : editor.selection) {
                    object->PasteComponent();
                }
            }
        }
        ImGui::EndPopup();
    }
    // The window's menu opens over the text too.
    ImGui::TextUnformatted("Multiple Items Selected");
    DrawSelectionButtons(editor);
}

} // namespace

void ComponentWindow::UpdateEditor(Editor* editor) {
    for (EditorObject* object : editor->selection) {
        object->UpdateGizmos();
    }
    if (editor->IsShortcutReleased(kMKey)) {
        editor->MoveSelection();
    }
    if (editor->IsShortcutReleased(kCKey)) {
        editor->CopySelection();
    }
    if (editor->IsShortcutReleased(kDeleteKey)) {
        editor->DeleteSelection();
    }
}

void ComponentWindow::DrawEditor(Editor* editor) {
    if (editor->selection.size() == 1) {
        DrawSingle(*editor, *editor->selection.front());
    } else if (editor->selection.size() > 1) {
        DrawMultiple(*editor);
    }
}

