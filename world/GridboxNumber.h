#pragma once

#include <optional>

namespace tinyxml2 {
class XMLElement;
} // namespace tinyxml2

// The grid cell of a level object: its "Number" attribute read strictly (the whole text a decimal
// int), 0 when absent. None, logged as "Object id too big for grid!", when the text is no such
// number or the cell lies outside a grid of cells cells.
std::optional<int> ReadGridboxNumber(const tinyxml2::XMLElement& gridbox, long long cells);
