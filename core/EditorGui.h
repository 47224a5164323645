#pragma once

#include <string>

// Small GUI helpers of the field editors.

// Shows text as the tooltip of the last GUI item while it is hovered; nothing for an empty text.
void ShowTooltip(const std::string& text);
// Pushes the next id of the engine's counter kind (0, 1 or 2) as a GUI id and answers true; any other
// kind does nothing, pushes nothing and answers false.
bool PushEditorId(int kind);

// A fresh editor id (PushEditorId) for the life of the scope, popped at its end.
class EditorIdScope {
public:
    explicit EditorIdScope(int kind) : pushed_(PushEditorId(kind)) {}
    ~EditorIdScope();
    EditorIdScope(const EditorIdScope&) = delete;
    EditorIdScope& operator=(const EditorIdScope&) = delete;

private:
    bool pushed_;
};
