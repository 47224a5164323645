/*
 * Packs glyph bitmaps left to right on shelves of a fixed-width image that grows downwards; Add
 * places one, and Height and Pixels give the padded result for upload.
 */
#include "render/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>

GlyphAtlas::Rect GlyphAtlas::Add(int width, int height, const unsigned char* rows, int pitch)
{
    if (width <= 0 || height <= 0 || width + 2 > width_)
        return Rect{};
    // At width 1024 with shelfX_ at 1000, a bitmap 30 wide needs 32 texels and opens a new shelf
    // below the tallest bitmap of this one.
    if (shelfX_ + width + 2 > width_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    Rect rect{shelfX_ + 1, shelfY_ + 1, width, height};
    shelfX_ += width + 2;
    shelfHeight_ = std::max(shelfHeight_, height + 2);
    // The width never changes, so growing only appends rows and earlier texels keep their places.
    texels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(shelfY_ + shelfHeight_), 0);
    // Rows and columns -1 and width / height read the nearest edge texel.
    for (int y = -1; y <= height; ++y) {
        const unsigned char* source = rows + static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * pitch;
        unsigned char* target = &texels_[static_cast<size_t>(rect.y + y) * static_cast<size_t>(width_)];
        for (int x = -1; x <= width; ++x)
            target[rect.x + x] = source[std::clamp(x, 0, width - 1)];
    }
    return rect;
}

int GlyphAtlas::Height() const
{
    // 300 used rows give 512; an empty atlas gives 1.
    int used = shelfY_ + shelfHeight_;
    int height = 1;
    while (height < used)
        height *= 2;
    return height;
}

std::vector<unsigned char> GlyphAtlas::Pixels() const
{
    std::vector<unsigned char> pixels = texels_;
    pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(Height()), 0);
    return pixels;
}
