#pragma once

#include <array>

#include "editor/GuiWindow.h"

// "Collision_Matrix": which of the eight physics layers collide, as the 36 check boxes of the triangle the
// level file keeps ("checkbox0" for the pair (7, 0) to "checkbox35" for (0, 0)).
class CollisionMatrix : public GuiWindow {
public:
    static constexpr int kBoxes = 36;

    explicit CollisionMatrix(Editor* editor);

    void DrawEditor(Editor* editor) override;

    // The box of a pair of layers (row at least column).
    static int BoxIndex(int row, int column);
    bool& Box(int index) { return boxes_[static_cast<std::size_t>(index)]; }

private:
    std::array<bool, kBoxes> boxes_{};
};
