#pragma once

#include "editor/GuiWindow.h"

// "Console": the engine log with a filter.
class ConsoleWindow : public GuiWindow {
public:
    explicit ConsoleWindow(Editor* editor) : GuiWindow(editor, "Console") {}
    explicit ConsoleWindow(EntityList* list) : GuiWindow(list, "Console") {}

    void DrawEditor(Editor* editor) override;
    void DrawGameplay(EntityList* list) override;
};
