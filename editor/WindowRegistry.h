#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "editor/WindowHolder.h"

// Windows working on one owner (the level editor or a scene's entity list), each made once by name and
// kept until the registry goes, and the window groups built from them.
template <class Owner>
class WindowRegistry {
public:
    using Maker = std::function<std::unique_ptr<GuiWindow>(Owner*, const std::string&)>;

    WindowRegistry(Owner* owner, Maker maker) : owner_(owner), maker_(std::move(maker)) {}
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The window of that name when it exists.
    GuiWindow* Find(const std::string& name) const {
        for (const std::unique_ptr<GuiWindow>& window : windows_) {
            if (window->GetName() == name) {
                return window.get();
            }
        }
        return nullptr;
    }
    template <class Window>
    Window* FindAs(const std::string& name) const {
        return dynamic_cast<Window*>(Find(name));
    }
    // The window of that name, made and appended when it does not exist yet.
    GuiWindow& FindOrCreate(const std::string& name) {
        if (GuiWindow* window = Find(name)) {
            return *window;
        }
        windows_.push_back(maker_(owner_, name));
        return *windows_.back();
    }
    WindowHolder<Owner>& AddGroup(std::initializer_list<const char*> names, Vector2D position, Vector2D size) {
        std::vector<GuiWindow*> members;
        for (const char* name : names) {
            members.push_back(&FindOrCreate(name));
        }
        groups_.push_back(std::make_unique<WindowHolder<Owner>>(owner_, std::move(members), position, size));
        return *groups_.back();
    }
    void DestroyGroups() { groups_.clear(); }
    // Groups, then windows.
    void Destroy() {
        groups_.clear();
        windows_.clear();
    }
    void InitGroups() {
        for (const std::unique_ptr<WindowHolder<Owner>>& group : groups_) {
            group->InitWindows();
        }
    }
    // Every group updates its windows and draws the open ones.
    void DrawGroups() {
        for (const std::unique_ptr<WindowHolder<Owner>>& group : groups_) {
            group->Draw();
        }
    }

    const std::vector<std::unique_ptr<GuiWindow>>& Windows() const { return windows_; }
    const std::vector<std::unique_ptr<WindowHolder<Owner>>>& Groups() const { return groups_; }

private:
    Owner* owner_;
    Maker maker_;
    // Declared after the windows, the groups that point at them go first.
    std::vector<std::unique_ptr<GuiWindow>> windows_;
    std::vector<std::unique_ptr<WindowHolder<Owner>>> groups_;
};
