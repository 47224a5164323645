/*
 * A coloured world-space segment; DebugDraw keeps the width as its map key.
 */
#pragma once

#include "core/Vector2D.h"
#include "core/Vector4.h"

struct DebugLine {
    Vector4 color;
    Vector2D start;
    Vector2D end;
};
