#pragma once

#include <string>

#include "core/Vector2D.h"

// A sprite's size in tiles is refused when a side is larger than any level grid (kMaxGridSide
// tiles): hundreds of such sprites each cover the whole screen in every frame. The refused size
// becomes 1 x 1 and the line names the file being read and what. False when refused.
bool KeepSpriteScale(Vector2D& scale, const std::string& what);
