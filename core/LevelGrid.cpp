/*
 * Converts between tile indices, world positions and sizes, reading the current grid size on each
 * call, so a changed size takes effect at once.
 */
#include "core/LevelGrid.h"

#include <algorithm>
#include <cmath>

LevelGridSize& CurrentLevelGrid() {
    static LevelGridSize size;
    return size;
}

Vector2D GridIndexToWorld(int index) {
    const LevelGridSize& grid = CurrentLevelGrid();
    const int rows = static_cast<int>(grid.rows);
    // With 80 rows, index 165 gives row 5 and column 2; the 0.5 added below moves the result to
    // the tile's centre.
    const int row = index % rows;
    const int col = (index - row) / rows;
    return {(col + 0.5f) * kTileWidth - grid.columns * kTileWidth * 0.5f,
            (row + 0.5f) * kTileHeight - grid.rows * kTileHeight * 0.5f};
}

int WorldToGridIndex(float x, float y) {
    const LevelGridSize& grid = CurrentLevelGrid();
    // Taking off half a tile puts tile centres on whole numbers, so rounding finds the tile that
    // GridIndexToWorld started from.
    const float col = std::round((grid.columns * kTileWidth * 0.5f + x - kTileWidth * 0.5f) / kTileWidth);
    const float row = std::round((grid.rows * kTileHeight * 0.5f + y - kTileHeight * 0.5f) / kTileHeight);
    return static_cast<int>(row + grid.rows * col);
}

Vector2D GridToWorldSize(float width, float height) { return {width * kTileWidth, height * kTileHeight}; }

Vector2D ClampToLevel(const Vector2D& point) {
    const LevelGridSize& grid = CurrentLevelGrid();
    const float halfWidth = grid.columns * kTileWidth * 0.5f;
    const float halfHeight = grid.rows * kTileHeight * 0.5f;
    return {std::clamp(point.x, -halfWidth, halfWidth), std::clamp(point.y, -halfHeight, halfHeight)};
}
