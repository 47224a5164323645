#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "editor/WindowHolder.h"

class EntityList;

// A scene's debug windows over its main entity list (inspector, help, console, performance, options, debug
// camera) in their four groups, drawn only in editor mode. Each window is made once, by name.
class DebugWindowGroup {
public:
    explicit DebugWindowGroup(EntityList& list) : list_(&list) {}
    DebugWindowGroup(const DebugWindowGroup&) = delete;
    DebugWindowGroup& operator=(const DebugWindowGroup&) = delete;

    // Builds the four groups anew from the windows (found by name, or made) and initialises them.
    void Create();
    // Updates every group's windows and draws the open ones.
    void Draw();
    // Groups, then windows.
    void Destroy();

    // The window of that name, when it exists.
    GuiWindow* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<WindowHolder<EntityList>>>& Holders() const { return holders_; }
    const std::vector<std::unique_ptr<GuiWindow>>& Windows() const { return windows_; }

private:
    GuiWindow& FindOrCreate(const std::string& name);
    void AddHolder(std::initializer_list<const char*> names, Vector2D position, Vector2D size);

    EntityList* list_;
    // Declared after the windows, the holders that point at them go first.
    std::vector<std::unique_ptr<GuiWindow>> windows_;
    std::vector<std::unique_ptr<WindowHolder<EntityList>>> holders_;
};
