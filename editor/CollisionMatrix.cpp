/*
 * Stores the layer pairs as one flat run of check boxes, row 7 first, bound to numbered fields and
 * drawn as a triangle.
 */
#include "editor/CollisionMatrix.h"

#include <imgui.h>

#include <string>

CollisionMatrix::CollisionMatrix(Editor* editor) : GuiWindow(editor, "Collision_Matrix") {
    for (int k = 0; k < kBoxes; ++k) {
        AddField("checkbox" + std::to_string(k), &boxes_[static_cast<std::size_t>(k)], "");
    }
}

int CollisionMatrix::BoxIndex(int row, int column) {
    // Rows 7 down to row + 1 hold 8, 7, ... boxes before this row's first.
    int index = 0;
    // For the pair (5, 2), rows 7 and 6 add 8 + 7 = 15, so the box is 17.
    for (int r = 7; r > row; --r) {
        index += r + 1;
    }
    return index + column;
}

void CollisionMatrix::DrawEditor(Editor*) {
    ImGui::TextUnformatted("   0   1   2   3   4   5   6   7");
    int k = 0;
    // Must walk the pairs in BoxIndex's order, so that k matches it.
    for (int row = 7; row >= 0; --row) {
        ImGui::Text("%d", row);
        for (int column = 0; column <= row; ++column, ++k) {
            ImGui::SameLine();
            // The labels are empty, so the pushed number is what tells the boxes apart for ImGui.
            ImGui::PushID(k);
            ImGui::Checkbox("", &boxes_[static_cast<std::size_t>(k)]);
            ImGui::PopID();
        }
    }
}
