#pragma once

#include <GL/glew.h>

#include "core/Vector2D.h"

// The unit quad a sprite is drawn with: four vertices (position, vertex colour,
// texture coordinates spanning 0..u and 0..v) and six indices, in a vertex array.
struct SpriteQuad {
    void Build(const Vector2D& uvScale);
    void Release();

    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};
