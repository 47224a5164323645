/*
 * Draws callable fields with ImGui and swaps the held function when a choice changes. Names and
 * functions come from a component that is destroyed on return, so the names are copied and the
 * functions cloned. Within one draw the type is handled first, then the function, then the
 * properties, so each later step already works on the newly held function.
 */
#include "world/CallableFieldEditor.h"

#include <imgui.h>

#include "core/EditorGui.h"
#include "world/CallableField.h"
#include "world/Component.h"
#include "world/ComponentTypeCombo.h"
#include "world/Factories.h"
#include "world/GeneralCallableFunction.h"

namespace {

// The callable functions of a component type come from a prototype made for the occasion.
std::unique_ptr<Component> Prototype(int cachedType) { return CreateComponent(cachedType + 1); }

void ChooseType(CallableField& field, int type) {
    field.cachedComponentType = type;
    // Index 0 stands for the front function cloned below; the two must change together.
    field.selectedFunction = 0;
    field.functionNames.clear();
    const std::unique_ptr<Component> prototype = Prototype(type);
    if (prototype == nullptr || prototype->GetFunctions().empty()) {
        // A function of another type would be saved under this one and not be found when read back.
        field.member->reset();
        return;
    }
    for (const std::unique_ptr<GeneralCallableFunction>& function : prototype->GetFunctions()) {
        field.functionNames.push_back(function->GetName());
    }
    *field.member = prototype->GetFunctions().front()->Clone();
}

void ChooseFunction(CallableField& field, int index) {
    const std::unique_ptr<Component> prototype = Prototype(field.cachedComponentType);
    // The index is checked against the new prototype's own list, not against functionNames.
    if (prototype == nullptr || index < 0 || static_cast<std::size_t>(index) >= prototype->GetFunctions().size()) {
        return;
    }
    field.selectedFunction = index;
    *field.member = prototype->GetFunctions()[static_cast<std::size_t>(index)]->Clone();
}

bool FunctionNameAt(void* names, int index, const char** text) {
    *text = (*static_cast<const std::vector<std::string>*>(names))[static_cast<std::size_t>(index)].c_str();
    return true;
}

void DrawCallableField(CallableField& field) {
    ImGui::TextUnformatted("Component Type");
    int type = field.cachedComponentType == kNoComponentTypeChosen ? 0 : field.cachedComponentType;
    DrawComponentTypeCombo(type);
    ShowTooltip(field.help);
    // An unchosen field holds 999 while type starts at 0, so its first draw already runs
    // ChooseType, even without a click.
    if (type != field.cachedComponentType) {
        ChooseType(field, type);
    }
    if (!field.functionNames.empty()) {
        ImGui::TextUnformatted("Function Name");
        int choice = field.selectedFunction;
        const int count = static_cast<int>(field.functionNames.size());
        {
            const EditorIdScope id(0);
            // The last argument is the popup height in items, so the list opens with all its names
            // in view.
            ImGui::Combo("", &choice, FunctionNameAt, &field.functionNames, count, count);
        }
        if (choice != field.selectedFunction) {
            ChooseFunction(field, choice);
        }
    }
    if (*field.member != nullptr && ImGui::TreeNode("Properties")) {
        (*field.member)->DrawEditor();
        ImGui::TreePop();
    }
}

} // namespace

void DrawCallableFunctionFields(bool& /*changed*/, std::vector<std::unique_ptr<ObjectField>>& fields) {
    for (const std::unique_ptr<ObjectField>& field : fields) {
        // The cast is unchecked: the list passed in must hold CallableField objects only.
        DrawCallableField(static_cast<CallableField&>(*field));
    }
}
