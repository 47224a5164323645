/*
 * Remembers the last noted bar height in one static; 0 means none noted, and without an ImGui
 * context the answer is 0.
 */
#include "editor/MenuBarHeight.h"

#include <imgui.h>

namespace {

float& NotedHeight() {
    static float height = 0.0f;
    return height;
}

} // namespace

float MenuBarHeight() {
    if (NotedHeight() > 0.0f) {
        return NotedHeight();
    }
    return ImGui::GetCurrentContext() != nullptr ? ImGui::GetFrameHeight() : 0.0f;
}

void NoteMenuBarHeight(float height) { NotedHeight() = height; }
