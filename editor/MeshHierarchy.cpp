/*
 * Draws a fixed line of text and changes no state.
 */
#include "editor/MeshHierarchy.h"

#include <imgui.h>

void MeshHierarchy::DrawEditor(Editor*) { ImGui::TextWrapped("%s", "The Mesh Hierarchy window is waiting to be coded in!"); }
