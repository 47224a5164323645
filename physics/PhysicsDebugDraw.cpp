/*
 * Holds the one installed drawer and hands it out, for a given kind of line, only while the
 * matching debug setting is on.
 */
#include "physics/PhysicsDebugDraw.h"

#include "core/Model.h"

namespace {
PhysicsDebugDraw* installedDrawer = nullptr;

bool IsOn(PhysicsDebugDraw::Kind kind)
{
    const DebugSettings& settings = Model::Instance()->GetDebugSettings();
    switch (kind) {
    case PhysicsDebugDraw::Kind::Lines:
        return settings.debuggingLines;
    case PhysicsDebugDraw::Kind::QuadTree:
        return settings.quadTreeLayout;
    case PhysicsDebugDraw::Kind::Shapes:
        return settings.debugShapes;
    }
    return false;
}
} // namespace

// Only the pointer is stored, so the drawer must stay alive until it is replaced or null is
// installed.
void PhysicsDebugDraw::Install(PhysicsDebugDraw* drawer) { installedDrawer = drawer; }

PhysicsDebugDraw* PhysicsDebugDraw::Installed() { return installedDrawer; }

PhysicsDebugDraw* PhysicsDebugDraw::When(Kind kind)
{
    return installedDrawer != nullptr && IsOn(kind) ? installedDrawer : nullptr;
}
