#include "world/DebugWindowGroup.h"

#include <functional>
#include <map>

#include "editor/CameraWindow.h"
#include "editor/ConsoleWindow.h"
#include "editor/HelpWindow.h"
#include "editor/ObjectProperties.h"
#include "editor/PerformanceWindow.h"
#include "editor/SharedOptions.h"

namespace {

using WindowMaker = std::function<std::unique_ptr<GuiWindow>(EntityList*)>;

template <class Window>
WindowMaker Make() {
    return [](EntityList* list) { return std::make_unique<Window>(list); };
}

// The window class of every debug window name.
const std::map<std::string, WindowMaker>& WindowClasses() {
    static const std::map<std::string, WindowMaker> classes = {
        {"Object_Properties", Make<ObjectProperties>()}, {"Help", Make<HelpWindow>()},
        {"Console", Make<ConsoleWindow>()},              {"Performance", Make<PerformanceWindow>()},
        {"Options", Make<SharedOptions>()},              {"Debug_Camera", Make<CameraWindow>()},
    };
    return classes;
}

} // namespace

GuiWindow* DebugWindowGroup::Find(const std::string& name) const {
    for (const std::unique_ptr<GuiWindow>& window : windows_) {
        if (window->GetName() == name) {
            return window.get();
        }
    }
    return nullptr;
}

GuiWindow& DebugWindowGroup::FindOrCreate(const std::string& name) {
    if (GuiWindow* window = Find(name)) {
        return *window;
    }
    windows_.push_back(WindowClasses().at(name)(list_));
    return *windows_.back();
}

void DebugWindowGroup::AddHolder(std::initializer_list<const char*> names, Vector2D position, Vector2D size) {
    std::vector<GuiWindow*> members;
    for (const char* name : names) {
        members.push_back(&FindOrCreate(name));
    }
    holders_.push_back(std::make_unique<WindowHolder<EntityList>>(list_, std::move(members), position, size));
}

void DebugWindowGroup::Create() {
    holders_.clear();
    // The middle of the screen stays free: 20 % columns left and right, the console across the bottom.
    AddHolder({"Object_Properties", "Help"}, {0.0f, 0.0f}, {0.2f, 1.0f});
    AddHolder({"Console"}, {0.2f, 0.7f}, {0.6f, 0.3f});
    AddHolder({"Performance"}, {0.8f, 0.0f}, {0.2f, 0.3f});
    AddHolder({"Options", "Debug_Camera"}, {0.8f, 0.3f}, {0.2f, 0.7f});
    for (const std::unique_ptr<WindowHolder<EntityList>>& holder : holders_) {
        holder->InitWindows();
    }
}

void DebugWindowGroup::Draw() {
    for (const std::unique_ptr<WindowHolder<EntityList>>& holder : holders_) {
        holder->Draw();
    }
}

void DebugWindowGroup::Destroy() {
    holders_.clear();
    windows_.clear();
}
