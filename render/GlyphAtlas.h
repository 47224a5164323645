#pragma once

#include <cstddef>
#include <vector>

// Glyph bitmaps packed into one single-channel image in rows. Each keeps a
// one-texel border that repeats its edge texels, so that filtering inside a
// glyph's rectangle reads what it reads from the glyph on its own, clamped at
// its edges.
class GlyphAtlas {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit GlyphAtlas(int width = 1024) : width_(width) {}

    // Copies a bitmap of rows top-down, pitch bytes apart; returns where it lies.
    Rect Add(int width, int height, const unsigned char* rows, int pitch);
    int Width() const { return width_; }
    // The rows in use, rounded up to a power of two.
    int Height() const;
    // Width() x Height() texels, rows top-down.
    std::vector<unsigned char> Pixels() const;

private:
    int width_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    std::vector<unsigned char> texels_;
};
