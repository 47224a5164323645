/*
 * Collects line segments by width and draws them in fixed-function OpenGL, relative to the view
 * centre and zoom. Draw empties the list, so lines must be submitted again for every frame.
 */
#include "render/DebugDraw.h"

#include <GL/glew.h>

void DebugDraw::DrawLine(const Vector2D& start, const Vector2D& end, const Vector4& color, float width)
{
    lines_[width].push_back(DebugLine{color, start, end});
}

// Takes two opposite corners in either order and adds the four edges.
void DebugDraw::DrawBox(const Vector2D& a, const Vector2D& b, const Vector4& color, float width)
{
    DrawLine(Vector2D(a.x, a.y), Vector2D(a.x, b.y), color, width);
    DrawLine(Vector2D(a.x, a.y), Vector2D(b.x, a.y), color, width);
    DrawLine(Vector2D(b.x, b.y), Vector2D(a.x, b.y), color, width);
    DrawLine(Vector2D(b.x, b.y), Vector2D(b.x, a.y), color, width);
}

void DebugDraw::Draw(const Vector2D& centre, float zoom)
{
    glBindVertexArray(0);
    glUseProgram(0);
    // Fixed-function lines take their colour from glColor only with texturing off.
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Grouping by width is needed because OpenGL does not allow glLineWidth between glBegin and
    // glEnd.
    for (const auto& group : lines_) {
        glLineWidth(group.first);
        for (const DebugLine& line : group.second) {
            Vector2D a = (line.start - centre) * zoom;
            Vector2D b = (line.end - centre) * zoom;
            glColor4f(line.color.x, line.color.y, line.color.z, line.color.w);
            glBegin(GL_LINES);
            // Skips a line only when both ends lie beyond the same left or right edge.
            if (!((a.x > 1.0f && b.x > 1.0f) || (a.x < -1.0f && b.x < -1.0f))) {
                glVertex3f(a.x, a.y, -1.0f);
                glVertex3f(b.x, b.y, -1.0f);
            }
            glEnd();
        }
    }
    lines_.clear();
}
