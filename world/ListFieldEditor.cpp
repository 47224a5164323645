/*
 * Draws the editor widgets for list fields, working directly on the cached vector it is given.
 * Every list type goes through DrawList, which draws the name and the size input, resizes the
 * vector and then draws the elements; the specialisations supply just the widget for one element.
 * The resize comes before the element loop, so a new size shows in the same frame.
 */
#include "world/ListFieldEditor.h"

#include <imgui.h>

#include <algorithm>

#include "core/EditorGui.h"
#include "core/Model.h"
#include "world/ComponentTypeCombo.h"
#include "world/FieldWidgets.h"
#include "world/SoundStruct.h"

namespace {

// A new element's own caches, where it has any, start as its default values: a sound entry's are
// committed while it is edited, and unpulled they would set its volume to 0.
template <typename T>
void PrepareNewElement(T& /*element*/) {}
// Overload resolution prefers this non-template version for SoundStruct; other element types get
// the empty template above.
void PrepareNewElement(SoundStruct& element) { element.Pull(); }

// Elements removed or moved by a resize may be what a pick was armed on.
template <typename T>
void ResizeList(std::vector<T>& list, int size) {
    // The typed number is bounded first, so an out-of-range entry can end up as the current size
    // and change nothing.
    const std::size_t wanted = EditedListSize(size, list.size());
    if (wanted == list.size()) {
        return;
    }
    // Must run before the resize, while the elements a pick may refer to still exist at their old
    // addresses.
    Model::Instance()->GetConfig().ClearPickTargets();
    const std::size_t kept = std::min(wanted, list.size());
    list.resize(wanted);
    // Growing from 3 to 5 prepares elements 3 and 4. When shrinking, kept equals wanted and the
    // loop does not run.
    for (std::size_t i = kept; i < wanted; ++i) {
        PrepareNewElement(list[i]);
    }
}

// drawElement receives the index as label and the element by reference, edits it in place and
// returns whether to report a change. A resize alone is not reported.
template <typename T, typename DrawElement>
bool DrawList(const std::string& name, const std::string& tooltip, std::vector<T>& list, DrawElement drawElement) {
    {
        const EditorIdScope id(0);
        ImGui::TextUnformatted(name.c_str());
        ShowTooltip(tooltip);
    }
    // The input edits a copy of the size; the vector itself changes only through ResizeList.
    int size = static_cast<int>(list.size());
    {
        const EditorIdScope id(0);
        ImGui::InputInt("Size", &size, 1, 100);
    }
    // No element reference may be taken before this call, since growing can reallocate the vector.
    ResizeList(list, size);
    bool changed = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The widget call stands on the left of the "or" so that it runs for each element; the
        // other way round, the first change would stop the remaining widgets from being drawn.
        changed = drawElement(std::to_string(i), list[i]) || changed;
    }
    return changed;
}

} // namespace

// The sign is tested before the cast because a negative int would turn into a huge unsigned value.
std::size_t EditedListSize(int typed, std::size_t current) {
    if (typed >= 0 && static_cast<std::size_t>(typed) == current) {
        return current;
    }
    // With 20 elements, typing 5000 gives 1000 and typing -3 gives 0. With 1200 elements read from
    // a file the bound rises to 1200, so 5000 leaves the list at 1200 while 1100 still shortens
    // it.
    const long long most = std::max<long long>(kMaxEditedListSize, static_cast<long long>(current));
    return static_cast<std::size_t>(std::clamp<long long>(typed, 0, most));
}

bool DrawComponentTypeListField(const std::string& name, const std::string& tooltip, std::vector<int>& list) {
    return DrawList(name, tooltip, list, [](const std::string& label, int& value) {
        DrawComponentTypeCombo(value);
        ImGui::SameLine();
        ImGui::TextUnformatted(label.c_str());
        return false;
    });
}

template <>
bool DrawVectorField<int>(const std::string& name, const std::string& tooltip, std::vector<int>& list) {
    return DrawList(name, tooltip, list, [](const std::string& label, int& value) {
        ImGui::InputInt(label.c_str(), &value, 1, 100);
        return false;
    });
}

template <>
bool DrawVectorField<float>(const std::string& name, const std::string& tooltip, std::vector<float>& list) {
    return DrawList(name, tooltip, list, [](const std::string& label, float& value) {
        ImGui::InputFloat(label.c_str(), &value);
        return false;
    });
}

template <>
bool DrawVectorField<FieldText>(const std::string& name, const std::string& tooltip, std::vector<FieldText>& list) {
    return DrawList(name, tooltip, list,
                    [](const std::string& label, FieldText& value) { return DrawTextField(label, "", value); });
}

template <>
bool DrawVectorField<Vector2D>(const std::string& name, const std::string& tooltip, std::vector<Vector2D>& list) {
    return DrawList(name, tooltip, list,
                    [](const std::string& label, Vector2D& value) { return DrawPositionPicker(label, "", value); });
}

template <>
bool DrawVectorField<Vector4>(const std::string& name, const std::string& tooltip, std::vector<Vector4>& list) {
    return DrawList(name, tooltip, list,
                    [](const std::string& label, Vector4& value) { return DrawColorField(label, value); });
}

template <>
bool DrawVectorField<SoundStruct>(const std::string& name, const std::string& tooltip,
                                  std::vector<SoundStruct>& list) {
    return DrawList(name, tooltip, list,
                    [](const std::string& label, SoundStruct& value) { return DrawSoundStruct(label, "", value); });
}

template <>
bool DrawVectorField<AnimSyncEntry>(const std::string& name, const std::string& tooltip,
                                    std::vector<AnimSyncEntry>& list) {
    return DrawList(name, tooltip, list, [](const std::string& label, AnimSyncEntry& value) {
        ImGui::TextUnformatted(label.c_str());
        {
            const EditorIdScope id(0);
            ImGui::InputInt("Sound ID", &value.soundId, 1, 100);
        }
        const EditorIdScope id(0);
        ImGui::InputInt("Frame Number", &value.frame, 1, 100);
        return false;
    });
}
