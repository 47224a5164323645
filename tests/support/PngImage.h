#pragma once

#include <array>
#include <string>
#include <vector>

// A PNG file decoded to RGBA, for pixel checks.
class PngImage {
public:
    // Empty (width 0) when the file cannot be decoded.
    explicit PngImage(const std::string& path);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // (r, g, b, a) at column x, row y counted from the top.
    std::array<int, 4> Pixel(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> rgba_;
};

// How many pixels lie within the tolerance of the colour on every channel.
int CountPixelsNear(const PngImage& image, std::array<int, 3> rgb, int tolerance);

// Expects the pixel's colour within the tolerance per channel.
void ExpectPixelNear(const PngImage& image, int x, int y, std::array<int, 3> rgb, int tolerance = 2);
