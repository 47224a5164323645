/*
 * Draws the ImGui widgets for single values: text with a file button, a position, a colour and a
 * sound entry. Each edits the value passed by reference, and the result tells the caller about a
 * change only for a chosen file or an edited colour. A position pick is merely started here: the
 * button leaves the value's address in the shared configuration, and the position arrives later.
 */
#include "world/FieldWidgets.h"

#include <imgui.h>

#include "core/BoundedCopy.h"
#include "core/BrowseForFile.h"
#include "core/EditorGui.h"
#include "core/Model.h"
#include "world/EditorIcons.h"
#include "world/SoundStruct.h"

namespace {

// There is one target slot, so arming a pick replaces the one before it. The value must stay at
// its address until the pick is done.
void ArmPositionPick(Vector2D& value, bool relative) {
    ConfigData& config = Model::Instance()->GetConfig();
    config.positionPickTarget = &value;
    config.positionPickRelative = relative;
}

} // namespace

bool DrawTextField(const std::string& label, const std::string& tooltip, FieldText& buffer) {
    // ImGui edits the buffer in place and keeps room for the terminator, so typing stops at 259
    // characters.
    ImGui::InputText(label.c_str(), buffer.data(), buffer.size());
    ShowTooltip(tooltip);
    ImGui::SameLine();
    const EditorIdScope id(0);
    std::string chosen;
    // The order matters: the dialog opens only in the frame in which the button is pressed. A
    // false from it leaves the buffer as it was.
    if (!ImGui::Button("...") || !BrowseForFile(chosen)) {
        return false;
    }
    CopyBounded(chosen, buffer.data(), buffer.size());
    return true;
}

bool DrawPositionPicker(const std::string& label, const std::string& tooltip, Vector2D& value) {
    {
        const EditorIdScope id(0);
        // ImGui needs a plain float array, so the components are copied out and go back only after
        // an edit.
        float xy[2] = {value.x, value.y};
        if (ImGui::InputFloat2(label.c_str(), xy)) {
            value = Vector2D(xy[0], xy[1]);
        }
        ShowTooltip(tooltip);
    }
    ImGui::SameLine();
    if (DrawIconButton(EditorIcon::Crosshair, kPickIconSize)) {
        ArmPositionPick(value, false);
    }
    ShowTooltip("Select a position");
    ImGui::SameLine();
    if (DrawIconButton(EditorIcon::RelativeCrosshair, kPickIconSize)) {
        ArmPositionPick(value, true);
    }
    ShowTooltip("Select a position relative to the object");
    return false;
}

bool DrawColorField(const std::string& label, Vector4& value) {
    float rgba[4] = {value.x, value.y, value.z, value.w};
    if (!ImGui::ColorEdit4(label.c_str(), rgba)) {
        return false;
    }
    value = Vector4(rgba[0], rgba[1], rgba[2], rgba[3]);
    return true;
}

bool DrawSoundStruct(const std::string& label, const std::string& tooltip, SoundStruct& entry) {
    ImGui::Separator();
    {
        const EditorIdScope id(0);
        ImGui::TextUnformatted(label.c_str());
        ShowTooltip(tooltip);
    }
    ImGui::Separator();
    // The test covers the whole GUI, not just this entry, so a widget in use elsewhere also leads
    // to Push. It runs before DrawEditor, so an edit that DrawEditor does not push itself waits
    // for the choice made in the next frame.
    if (ImGui::IsAnyItemActive()) {
        entry.Push();
    } else {
        entry.Pull();
    }
    entry.DrawEditor();
    const EditorIdScope id(0);
    if (ImGui::Button("Test Sound")) {
        if (Audio* child = Model::Instance()->GetAudio().GetChild()) {
            child->PlayFileOnce(entry.filename, entry.volume);
        }
    }
    return false;
}
