/*
 * Keeps the vector's text output, the one operation not defined inline, out of the header.
 */
#include "core/Vector2D.h"

std::ostream& operator<<(std::ostream& out, const Vector2D& v) { return out << "x= " << v.x << " y= " << v.y; }
