/*
 * Draws a tooltip for the item submitted just before the call, so it must directly follow that
 * item.
 */
#include "editor/WrappedTooltip.h"

#include <imgui.h>

namespace {
constexpr float kTooltipWrap = 450.0f;
} // namespace

void ShowWrappedTooltip(const char* text) {
    if (!ImGui::IsItemHovered()) {
        return;
    }
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(kTooltipWrap);
    ImGui::TextUnformatted(text);
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}
