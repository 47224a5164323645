/*
 * Checks a sprite size against the largest grid side and replaces one that is too large, logging
 * the refused values before they are overwritten.
 */
#include "render/SpriteScale.h"

#include <cmath>
#include <sstream>

#include "core/LevelGrid.h"
#include "render/RenderLog.h"
#include "world/ReadingFile.h"

bool KeepSpriteScale(Vector2D& scale, const std::string& what) {
    const float largest = static_cast<float>(kMaxGridSide);
    // Negative sides count by their magnitude, and a NaN side fails the comparison and is refused.
    if (std::fabs(scale.x) <= largest && std::fabs(scale.y) <= largest) {
        return true;
    }
    std::ostringstream line;
    line << ReadingFile::Prefix() << what << " " << scale.x << " x " << scale.y << " tiles is larger than any level ("
         << kMaxGridSide << " tiles a side): 1 x 1 is used.";
    RenderLog(1, line.str());
    scale = Vector2D(1.0f, 1.0f);
    return false;
}
