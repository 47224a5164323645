/*
 * Creates and frees the GL objects of a textured quad. Build overwrites the three names without
 * freeing them, so an existing quad needs Release first.
 */
#include "render/SpriteQuad.h"

void SpriteQuad::Build(const Vector2D& uv)
{
    // Each row holds position, colour and texture coordinates. With uv (0.25, 1) the right edge
    // samples at a quarter of the image's width.
    const float vertices[32] = {
        0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 0.0f, uv.x, uv.y,
        0.5f, -0.5f, 0.0f, 0.0f, 1.0f, 0.0f, uv.x, 0.0f,
        -0.5f, -0.5f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
        -0.5f, 0.5f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, uv.y,
    };
    // Two triangles that share the diagonal between corners 1 and 3.
    const GLuint indices[6] = {0, 1, 3, 1, 2, 3};
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
    // A vertex takes 32 bytes, with colour at byte 12 and texture coordinates at byte 24.
    const GLsizei stride = 8 * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(2);
    // The vertex array remembers the index buffer binding, so it is unbound while that buffer is
    // still bound.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void SpriteQuad::Release()
{
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    // GL ignores the name 0 on delete, so a second Release does nothing.
    vertexArray = vertexBuffer = indexBuffer = 0;
}
