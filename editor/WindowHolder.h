#pragma once

#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "editor/GuiWindow.h"

// A window group: one GUI window at fixed fractions of the client area below the menu bar, showing its one
// open window under a title line or its open windows as tabs. It does not own its windows.
class GeneralWindowHolder {
public:
    GeneralWindowHolder(std::vector<GuiWindow*> windows, Vector2D position, Vector2D size);
    virtual ~GeneralWindowHolder() = default;
    GeneralWindowHolder(const GeneralWindowHolder&) = delete;
    GeneralWindowHolder& operator=(const GeneralWindowHolder&) = delete;

    virtual void InitWindows() {}
    virtual void UpdateWindows() {}
    virtual void DrawWindows(const std::vector<GuiWindow*>& openWindows) = 0;

    // Updates every window, then, in editor mode and with a window open, draws the group.
    void Draw();

    const std::vector<GuiWindow*>& GetWindows() const { return windows_; }
    const std::string& GetName() const { return name_; }
    Vector2D GetPosition() const { return position_; }
    Vector2D GetSize() const { return size_; }

protected:
    // "Gameplay_" over a scene, "Editor_" in the level editor, else nothing.
    static std::string Prefix();

private:
    std::vector<GuiWindow*> windows_;
    Vector2D position_;
    Vector2D size_;
    std::string name_ = "Window Group";
};

// A window group whose windows work on an owner: the level editor or a scene's entity list.
template <class Owner>
class WindowHolder final : public GeneralWindowHolder {
public:
    WindowHolder(Owner* owner, std::vector<GuiWindow*> windows, Vector2D position, Vector2D size)
        : GeneralWindowHolder(std::move(windows), position, size), owner_(owner) {}

    void InitWindows() override {
        for (GuiWindow* window : GetWindows()) {
            window->Init(owner_);
        }
    }
    void UpdateWindows() override {
        for (GuiWindow* window : GetWindows()) {
            window->Update(owner_);
        }
    }
    void DrawWindows(const std::vector<GuiWindow*>& openWindows) override;

private:
    Owner* owner_;
};

// Client-area rectangle of a window group, in pixels.
struct GroupRectangle {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
// Fractions of the client area below a menu bar of the given height.
GroupRectangle PlaceGroup(Vector2D position, Vector2D size, float clientWidth, float clientHeight, float menuBarHeight);
