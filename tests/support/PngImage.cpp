/*
 * Decodes an image file into a buffer of its own and compares its pixels with expected colours. A
 * failed load leaves a size of 0 x 0, so counting finds nothing and a pixel check fails on its
 * bounds.
 */
#include "support/PngImage.h"

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <cstdlib>

PngImage::PngImage(const std::string& path) {
    int channels = 0;
    unsigned char* pixels = SOIL_load_image(path.c_str(), &width_, &height_, &channels, SOIL_LOAD_RGBA);
    if (pixels == nullptr) {
        width_ = height_ = 0;
        return;
    }
    // SOIL is asked for RGBA, so there are 4 bytes per pixel whatever channel count the file
    // reports.
    rgba_.assign(pixels, pixels + static_cast<std::size_t>(width_) * height_ * 4);
    SOIL_free_image_data(pixels);
}

std::array<int, 4> PngImage::Pixel(int x, int y) const {
    // There is no bounds check here; callers must keep x and y inside the image.
    const unsigned char* p = rgba_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void ExpectPixelNear(const PngImage& image, int x, int y, std::array<int, 3> rgb, int tolerance) {
    // Returns before Pixel could read outside the buffer.
    ASSERT_TRUE(x >= 0 && y >= 0 && x < image.Width() && y < image.Height()) << x << "," << y;
    const std::array<int, 4> pixel = image.Pixel(x, y);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_LE(std::abs(pixel[channel] - rgb[channel]), tolerance) << "channel " << channel << " at " << x << "," << y;
    }
    // Alpha must be exactly opaque; the tolerance covers colour only.
    EXPECT_EQ(pixel[3], 255) << x << "," << y;
}

int CountPixelsNear(const PngImage& image, std::array<int, 3> rgb, int tolerance) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const std::array<int, 4> pixel = image.Pixel(x, y);
            // Alpha is ignored here, unlike in ExpectPixelNear.
            bool near = true;
            for (int c = 0; c < 3; ++c) {
                near = near && std::abs(pixel[c] - rgb[c]) <= tolerance;
            }
            count += near ? 1 : 0;
        }
    }
    return count;
}
