#pragma once

#include "editor/GuiWindow.h"

// "Mesh_Hierarchy": a placeholder window of the decoration layers.
class MeshHierarchy : public GuiWindow {
public:
    explicit MeshHierarchy(Editor* editor) : GuiWindow(editor, "Mesh_Hierarchy") {}

    void DrawEditor(Editor* editor) override;
};
