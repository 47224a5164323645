#pragma once

#include "core/Vector2D.h"

// One rasterised character of a font and where it lies in the font's atlas.
struct Glyph {
    char character = 0;
    Vector2D atlasMin; // texture coordinates of the bitmap's top-left corner
    Vector2D atlasMax; // and of its bottom-right corner
    Vector2D size;
    Vector2D bearing;
    unsigned advance = 0;
};
