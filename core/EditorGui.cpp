/*
 * Ties tooltips and id scopes to ImGui's current item and id stack.
 */
#include "core/EditorGui.h"

#include "core/Model.h"

#include <imgui.h>

void ShowTooltip(const std::string& text) {
    // Refers to the item submitted last, so call this right after it.
    if (!text.empty() && ImGui::IsItemHovered()) {
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(text.c_str());
        ImGui::EndTooltip();
    }
}

bool PushEditorId(int kind) {
    const int id = Model::Instance()->NextEditorId(kind);
    if (id < 0) {
        return false;
    }
    ImGui::PushID(id);
    return true;
}

EditorIdScope::~EditorIdScope() {
    // A pop without a push would unbalance ImGui's id stack.
    if (pushed_) {
        ImGui::PopID();
    }
}
