#pragma once

#include "editor/GuiWindow.h"

// "Help": the keys of the editor, or of play in a scene's debug windows.
class HelpWindow : public GuiWindow {
public:
    explicit HelpWindow(Editor* editor) : GuiWindow(editor, "Help") {}
    explicit HelpWindow(EntityList* list) : GuiWindow(list, "Help") {}

    void DrawEditor(Editor* editor) override;
    void DrawGameplay(EntityList* list) override;
};
