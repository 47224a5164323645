#pragma once

#include "editor/GuiWindow.h"

class EditorHistory;

// "History": takes a snapshot of the placed objects after every recorded action, steps back and forth
// through them with Ctrl+Z and Ctrl+Y, reloads the one chosen, and lists them.
class HistoryWindow : public GuiWindow {
public:
    explicit HistoryWindow(Editor* editor);

    void UpdateEditor(Editor* editor) override;
    void DrawEditor(Editor* editor) override;

private:
    void TakeSnapshot(Editor& editor);
    void Reload(Editor& editor);

    EditorHistory& history_;
};
