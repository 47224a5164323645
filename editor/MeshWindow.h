#pragma once

#include "editor/GuiWindow.h"

// "Create_Mesh": the current decoration layer's palette to place from, and the form that adds an entry.
class MeshWindow : public GuiWindow {
public:
    explicit MeshWindow(Editor* editor) : GuiWindow(editor, "Create_Mesh") {}

    void DrawEditor(Editor* editor) override;
};
