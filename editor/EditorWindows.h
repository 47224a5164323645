#pragma once

#include "editor/WindowRegistry.h"

class Editor;

// The editor's windows, each created once by name and kept until the editor goes, and the window groups of
// the current layer, built from them. A name without a window class gives a plain window.
class EditorWindows : public WindowRegistry<Editor> {
public:
    explicit EditorWindows(Editor& owner);
};
