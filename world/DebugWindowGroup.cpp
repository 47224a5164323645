/*
 * Lays out a scene's debug windows: Create drops the old groups, adds four new ones by window name
 * and initialises them, while MakeWindow turns a name into a window for the base registry.
 */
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
    // Built on the first call and kept, so later lookups share one map.
    static const std::map<std::string, WindowMaker> classes = {
        {"Object_Properties", Make<ObjectProperties>()}, {"Help", Make<HelpWindow>()},
        {"Console", Make<ConsoleWindow>()},              {"Performance", Make<PerformanceWindow>()},
        {"Options", Make<SharedOptions>()},              {"Debug_Camera", Make<CameraWindow>()},
    };
    return classes;
}

std::unique_ptr<GuiWindow> MakeWindow(EntityList* list, const std::string& name) {
    // A name outside the map makes at() throw std::out_of_range, so a window name used in Create
    // needs its entry there.
    return WindowClasses().at(name)(list);
}

} // namespace

DebugWindowGroup::DebugWindowGroup(EntityList& list) : WindowRegistry<EntityList>(&list, MakeWindow) {}

void DebugWindowGroup::Create() {
    DestroyGroups();
    // The middle of the screen stays free: 20 % columns left and right, the console across the bottom.
    AddGroup({"Object_Properties", "Help"}, {0.0f, 0.0f}, {0.2f, 1.0f});
    // Its width ends at 0.2 + 0.6 = 0.8, where the right column starts.
    AddGroup({"Console"}, {0.2f, 0.7f}, {0.6f, 0.3f});
    AddGroup({"Performance"}, {0.8f, 0.0f}, {0.2f, 0.3f});
    AddGroup({"Options", "Debug_Camera"}, {0.8f, 0.3f}, {0.2f, 0.7f});
    InitGroups();
}
