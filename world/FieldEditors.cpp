/*
 * Draws the ImGui widgets that edit an object's registered fields. DrawEditor draws the object ids
 * first, then hands the grouped lists to DrawFields, which walks them in a fixed order with one
 * kind of widget per list. Where a field has a cache, the widget works on that cache and not on
 * the registered member. Some widgets also report into a shared changed flag, and DrawEditor calls
 * Push when it ends up true.
 */
#include <imgui.h>

#include "core/EditorGui.h"
#include "core/Model.h"
#include "world/CallableFieldEditor.h"
#include "world/ComponentTypeCombo.h"
#include "world/EditorIcons.h"
#include "world/EventListEditor.h"
#include "world/FieldWidgets.h"
#include "world/ListFieldEditor.h"
#include "world/Serializable.h"
#include "world/SoundStruct.h"

namespace {

// Runs draw(field) inside a fresh id for every field of the list.
template <typename Field, typename Draw>
void EachInFreshId(std::vector<Field>& fields, Draw&& draw) {
    for (Field& field : fields) {
        // The scope lives for one pass of the loop, so it has ended before the next field is
        // drawn.
        const EditorIdScope id(0);
        draw(field);
    }
}

// Same for the list editors; true when one of them reported a change.
template <typename Field>
bool DrawListFields(std::vector<Field>& fields) {
    bool changed = false;
    EachInFreshId(fields, [&changed](auto& field) {
        // The draw call must stay left of the ||. The other way round, the first reported change
        // would short-circuit it and the remaining lists would not be drawn in that frame.
        changed = DrawVectorField(field.name, field.help, field.cache) || changed;
    });
    return changed;
}

void DrawEntityIdFields(std::vector<FieldDescriptor<int>>& fields) {
    for (FieldDescriptor<int>& field : fields) {
        {
            const EditorIdScope id(0);
            // Steps of 0 make ImGui leave out the minus and plus buttons, which have no use for an
            // id.
            ImGui::InputInt(field.name.c_str(), &field.cache, 0, 0);
            ShowTooltip(field.help);
        }
        ImGui::SameLine();
        if (DrawIconButton(EditorIcon::Crosshair, kPickIconSize)) {
            // The target is an address inside the vector's storage, so it is valid only until the
            // list grows or is destroyed.
            Model::Instance()->GetConfig().entityIdPickTarget = &field.cache;
        }
        ShowTooltip("Use the crosshair to select an existing entity to use its ID");
    }
}

} // namespace

void Serializable::DrawEditor() {
    DrawEntityIdFields(objectIdFields_);
    bool changed = false;
    DrawFields(changed, fields_);
    // Number inputs, check boxes and object ids do not set the flag, so their edits alone cause no
    // Push here and stay in the cache.
    if (changed) {
        Push();
    }
}

void Serializable::DrawFields(bool& changed, FieldLists& fields) {
    EachInFreshId(fields.floats, [](auto& field) {
        ImGui::InputFloat(field.name.c_str(), &field.cache);
        ShowTooltip(field.help);
    });
    EachInFreshId(fields.strings,
                  [&changed](auto& field) { changed = DrawTextField(field.name, field.help, field.cache) || changed; });
    EachInFreshId(fields.componentTypes, [](auto& field) {
        int value = field.cache;
        DrawComponentTypeCombo(value);
        ImGui::SameLine();
        ImGui::TextUnformatted(field.name.c_str());
        field.cache = value;
        ShowTooltip(field.help);
    });
    EachInFreshId(fields.componentTypeLists,
                  [](auto& field) { DrawComponentTypeListField(field.name, field.help, field.cache); });
    EachInFreshId(fields.bools, [](auto& field) {
        ImGui::Checkbox(field.name.c_str(), &field.cache);
        ShowTooltip(field.help);
    });
    EachInFreshId(fields.ints, [](auto& field) {
        // The buttons step by 1, or by 100 while Ctrl is held.
        ImGui::InputInt(field.name.c_str(), &field.cache, 1, 100);
        ShowTooltip(field.help);
    });
    EachInFreshId(fields.vec2ds, [](auto& field) { DrawPositionPicker(field.name, field.help, field.cache); });
    // The result is dropped for this list, so an edit to it does not set changed; the string and
    // Vector4 lists below do pass theirs on.
    DrawListFields(fields.intLists);
    changed = DrawListFields(fields.stringLists) || changed;
    DrawListFields(fields.vec2dLists);
    {
        const EditorIdScope id(0);
        DrawEventList(changed, fields.eventLists);
    }
    EachInFreshId(fields.vec4s, [&changed](auto& field) {
        changed = DrawColorField(field.name, field.cache) || changed;
        ShowTooltip(field.help);
    });
    DrawListFields(fields.soundStructs);
    {
        const EditorIdScope id(0);
        DrawCallableFunctionFields(changed, fields.callables);
    }
    DrawListFields(fields.animSyncs);
    changed = DrawListFields(fields.vec4Lists) || changed;
    DrawListFields(fields.floatLists);
}
