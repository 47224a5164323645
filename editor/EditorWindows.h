#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "editor/WindowHolder.h"

class Editor;

// The editor's windows, each created once by name and kept until the editor goes, and the window groups of
// the current layer, built from them.
class EditorWindows {
public:
    explicit EditorWindows(Editor& owner);
    ~EditorWindows();
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    // The window of that name, created and appended when it does not exist yet.
    GuiWindow& FindOrCreate(const std::string& name);
    // The window of that name when it exists.
    GuiWindow* Find(const std::string& name) const;
    template <class Window>
    Window* FindAs(const std::string& name) const {
        return dynamic_cast<Window*>(Find(name));
    }
    WindowHolder<Editor>& AddGroup(std::initializer_list<const char*> names, Vector2D position, Vector2D size);
    void DestroyGroups() { groups_.clear(); }
    void InitGroups();
    void DrawGroups();

    const std::vector<std::unique_ptr<GuiWindow>>& Windows() const { return windows_; }
    const std::vector<std::unique_ptr<WindowHolder<Editor>>>& Groups() const { return groups_; }

private:
    std::unique_ptr<GuiWindow> Create(const std::string& name);

    Editor& owner_;
    // Declared after the windows, the groups that point at them go first.
    std::vector<std::unique_ptr<GuiWindow>> windows_;
    std::vector<std::unique_ptr<WindowHolder<Editor>>> groups_;
};
