/*
 * Maps window names to the classes that draw them. EditorWindows hands MakeWindow to the
 * WindowRegistry base as its factory. MakeWindow looks the name up in one shared table and calls
 * the maker stored there, or builds a bare GuiWindow that carries the name. The makers dereference
 * the owner, so it must not be null.
 */
#include "editor/EditorWindows.h"

#include <functional>
#include <map>

#include "editor/CollisionMatrix.h"
#include "editor/ComponentWindow.h"
#include "editor/ConsoleWindow.h"
#include "editor/Editor.h"
#include "editor/GameSettings.h"
#include "editor/HelpWindow.h"
#include "editor/HistoryWindow.h"
#include "editor/MeshHierarchy.h"
#include "editor/MeshProperties.h"
#include "editor/MeshWindow.h"
#include "editor/ObjectHierarchyWindow.h"
#include "editor/PerformanceWindow.h"
#include "editor/PrefabWindow.h"
#include "editor/ResourceWindow.h"
#include "editor/SharedOptions.h"

namespace {

using WindowMaker = std::function<std::unique_ptr<GuiWindow>(Editor&)>;

// The lambda captures nothing, and its unique_ptr to the derived class converts to the GuiWindow
// pointer that WindowMaker returns.
template <class Window>
WindowMaker Make() {
    return [](Editor& editor) { return std::make_unique<Window>(&editor); };
}

// The window class of every editor window name.
const std::map<std::string, WindowMaker>& WindowClasses() {
    // Built on the first call and then shared. The keys must match the names used for lookup
    // elsewhere, such as "Prefabs" in HistoryWindow::Reload.
    static const std::map<std::string, WindowMaker> classes = {
        {"Game_Settings", Make<GameSettings>()},   {"Prefabs", Make<PrefabWindow>()},
        {"Options", Make<SharedOptions>()},        {"Console", Make<ConsoleWindow>()},
        {"Help", Make<HelpWindow>()},              {"Collision_Matrix", Make<CollisionMatrix>()},
        {"History", Make<HistoryWindow>()},
        {"Resources", Make<ResourceWindow>()},
        {"Components", Make<ComponentWindow>()},   {"Object_Hierarchy", Make<ObjectHierarchyWindow>()},
        {"Performance", Make<PerformanceWindow>()}, {"Create_Mesh", Make<MeshWindow>()},
        {"Mesh_Properties", Make<MeshProperties>()}, {"Mesh_Hierarchy", Make<MeshHierarchy>()},
    };
    return classes;
}

// The window class of the name, or a plain window.
std::unique_ptr<GuiWindow> MakeWindow(Editor* owner, const std::string& name) {
    const auto found = WindowClasses().find(name);
    if (found != WindowClasses().end()) {
        return found->second(*owner);
    }
    // The plain window takes its name from the argument; the listed classes set theirs in their
    // own constructors.
    return std::make_unique<GuiWindow>(owner, name);
}

} // namespace

EditorWindows::EditorWindows(Editor& owner) : WindowRegistry<Editor>(&owner, MakeWindow) {}
