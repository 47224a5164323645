#pragma once

#include "editor/GuiWindow.h"

// "Components": the gizmos of the selected placed objects and the M, C and Delete keys every frame; for
// one selected object its prefab name, Save Prefab, Reset Item, Move, Copy, Delete, the list of components
// to add and the component panel; for several, Move, Copy, Delete and pasting the copied component.
class ComponentWindow : public GuiWindow {
public:
    explicit ComponentWindow(Editor* editor) : GuiWindow(editor, "Components") {}

    void UpdateEditor(Editor* editor) override;
    void DrawEditor(Editor* editor) override;
};
