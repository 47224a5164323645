#include "editor/EditorWindows.h"

#include <functional>
#include <map>

#include "editor/CollisionMatrix.h"
#include "editor/ConsoleWindow.h"
#include "editor/Editor.h"
#include "editor/GameSettings.h"
#include "editor/HelpWindow.h"
#include "editor/HistoryWindow.h"
#include "editor/MeshHierarchy.h"
#include "editor/MeshProperties.h"
#include "editor/MeshWindow.h"
#include "editor/PerformanceWindow.h"
#include "editor/PrefabWindow.h"
#include "editor/SharedOptions.h"

namespace {

using WindowMaker = std::function<std::unique_ptr<GuiWindow>(Editor&)>;

template <class Window>
WindowMaker Make() {
    return [](Editor& editor) { return std::make_unique<Window>(&editor); };
}

// The window class of every editor window name.
const std::map<std::string, WindowMaker>& WindowClasses() {
    static const std::map<std::string, WindowMaker> classes = {
        {"Game_Settings", Make<GameSettings>()},   {"Prefabs", Make<PrefabWindow>()},
        {"Options", Make<SharedOptions>()},        {"Console", Make<ConsoleWindow>()},
        {"Help", Make<HelpWindow>()},              {"Collision_Matrix", Make<CollisionMatrix>()},
        {"History", Make<HistoryWindow>()},
        {"Performance", Make<PerformanceWindow>()}, {"Create_Mesh", Make<MeshWindow>()},
        {"Mesh_Properties", Make<MeshProperties>()}, {"Mesh_Hierarchy", Make<MeshHierarchy>()},
    };
    return classes;
}

} // namespace

EditorWindows::EditorWindows(Editor& owner) : owner_(owner) {}

EditorWindows::~EditorWindows() = default;

GuiWindow* EditorWindows::Find(const std::string& name) const {
    for (const std::unique_ptr<GuiWindow>& window : windows_) {
        if (window->GetName() == name) {
            return window.get();
        }
    }
    return nullptr;
}

GuiWindow& EditorWindows::FindOrCreate(const std::string& name) {
    if (GuiWindow* window = Find(name)) {
        return *window;
    }
    windows_.push_back(Create(name));
    return *windows_.back();
}

std::unique_ptr<GuiWindow> EditorWindows::Create(const std::string& name) {
    const auto found = WindowClasses().find(name);
    if (found != WindowClasses().end()) {
        return found->second(owner_);
    }
    return std::make_unique<GuiWindow>(&owner_, name);
}

WindowHolder<Editor>& EditorWindows::AddGroup(std::initializer_list<const char*> names, Vector2D position,
                                              Vector2D size) {
    std::vector<GuiWindow*> members;
    for (const char* name : names) {
        members.push_back(&FindOrCreate(name));
    }
    groups_.push_back(std::make_unique<WindowHolder<Editor>>(&owner_, std::move(members), position, size));
    return *groups_.back();
}

void EditorWindows::InitGroups() {
    for (const std::unique_ptr<WindowHolder<Editor>>& group : groups_) {
        group->InitWindows();
    }
}

void EditorWindows::DrawGroups() {
    for (const std::unique_ptr<WindowHolder<Editor>>& group : groups_) {
        group->Draw();
    }
}
