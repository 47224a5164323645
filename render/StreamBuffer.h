#pragma once

#include <GL/glew.h>

// Replaces the contents of the buffer bound to target with fresh storage first:
// a draw that still reads the old contents is not waited for (rewriting storage
// in use makes a software driver finish every pending draw).
inline void StreamBufferData(GLenum target, GLsizeiptr bytes, const void* data)
{
    glBufferData(target, bytes, nullptr, GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(target, 0, bytes, data);
}
