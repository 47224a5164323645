#pragma once

#include "core/Vector2D.h"

// The level grid: tiles 0.01459 x 0.025 world units, centred on the origin, numbered column by column
// (index = column x rows + row, row 0 at the bottom).
struct LevelGridSize {
    float columns = 137.0f;
    float rows = 80.0f;
};

// The most tiles a level grid has on a side; nothing in a level is larger.
inline constexpr int kMaxGridSide = 1000;

inline constexpr float kTileWidth = 0.01459f;
inline constexpr float kTileHeight = 0.025f;

// The process-wide grid size; the level reader and the editor change it.
LevelGridSize& CurrentLevelGrid();

Vector2D GridIndexToWorld(int index);
// May lie outside 0 .. cells - 1 for points outside the grid.
int WorldToGridIndex(float x, float y);
Vector2D GridToWorldSize(float width, float height);
Vector2D ClampToLevel(const Vector2D& point);
