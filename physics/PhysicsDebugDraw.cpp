#include "physics/PhysicsDebugDraw.h"

namespace {
PhysicsDebugDraw* installedDrawer = nullptr;
}

void PhysicsDebugDraw::Install(PhysicsDebugDraw* drawer) { installedDrawer = drawer; }

PhysicsDebugDraw* PhysicsDebugDraw::Installed() { return installedDrawer; }

PhysicsDebugDraw* PhysicsDebugDraw::When(Kind kind)
{
    return installedDrawer != nullptr && installedDrawer->IsOn(kind) ? installedDrawer : nullptr;
}
