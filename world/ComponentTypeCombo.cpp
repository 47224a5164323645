#include "world/ComponentTypeCombo.h"

#include <imgui.h>

#include <array>
#include <string>

#include "core/EditorGui.h"
#include "world/ComponentType.h"

namespace {

constexpr int kChoices = ComponentTypes::Count - 1;

// Entries 1 to 36 of the component name table, built once.
const std::array<const char*, kChoices>& ChoiceNames() {
    static const std::array<std::string, kChoices> texts = [] {
        std::array<std::string, kChoices> names;
        for (int i = 0; i < kChoices; ++i) {
            names[i] = std::string(ComponentName(i + 1));
        }
        return names;
    }();
    static const std::array<const char*, kChoices> pointers = [] {
        std::array<const char*, kChoices> names{};
        for (int i = 0; i < kChoices; ++i) {
            names[i] = texts[i].c_str();
        }
        return names;
    }();
    return pointers;
}

} // namespace

bool ComponentTypeCombo(int& value) {
    PushEditorId(0);
    const bool changed = ImGui::Combo("", &value, ChoiceNames().data(), kChoices, kChoices);
    ImGui::PopID();
    return changed;
}
