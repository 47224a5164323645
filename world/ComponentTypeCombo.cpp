#include "world/ComponentTypeCombo.h"

#include <imgui.h>

#include "core/EditorGui.h"
#include "world/ComponentType.h"
#include "world/NameChoices.h"

namespace {

// Entries 1 to 36 of the component name table: "Add a Component" is no choice.
constexpr int kChoices = ComponentTypes::Count - 1;

} // namespace

bool DrawComponentTypeCombo(int& value) {
    const EditorIdScope id(0);
    return ImGui::Combo("", &value, NameChoices<ComponentName, 1, kChoices>().data(), kChoices, kChoices);
}
