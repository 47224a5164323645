#pragma once

#include "editor/GuiWindow.h"

// "Object_Hierarchy": the list of placed objects; choosing one makes it the only selected object.
class ObjectHierarchyWindow : public GuiWindow {
public:
    explicit ObjectHierarchyWindow(Editor* editor) : GuiWindow(editor, "Object_Hierarchy") {}

    void DrawEditor(Editor* editor) override;
};
