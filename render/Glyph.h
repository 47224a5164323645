#pragma once

#include <GL/glew.h>

#include "core/Vector2D.h"

// One rasterised character of a font.
struct Glyph {
    char character = 0;
    GLuint texture = 0;
    Vector2D size;
    Vector2D bearing;
    unsigned advance = 0;
};
