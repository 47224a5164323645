#pragma once

#include <string>

#include "core/Color.h"

// One text registered in a font, drawn every frame until removed.
struct TextEntry {
    std::string text;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
    Color color{0, 0, 0, 255};
    int id = -1;
};
