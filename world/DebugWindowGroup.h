#pragma once

#include "editor/WindowRegistry.h"

class EntityList;

// A scene's debug windows over its main entity list (inspector, help, console, performance, options, debug
// camera) in their four groups, drawn only in editor mode.
class DebugWindowGroup : public WindowRegistry<EntityList> {
public:
    explicit DebugWindowGroup(EntityList& list);

    // Builds the four groups anew from the windows (found by name, or made) and initialises them.
    void Create();
};
