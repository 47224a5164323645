#pragma once

// One level tile in world units.
namespace TileSize {
constexpr float Width = 0.01459f;
constexpr float Height = 0.025f;
} // namespace TileSize
