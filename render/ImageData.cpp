/*
 * Turns an image file into a mipmapped GL texture in two steps. Decode fills pixels and the
 * smaller levels without a GL call, and Upload passes both to GL and then frees them, so the CPU
 * copy lives only between the two. Load runs them back to back on the calling thread. A failed
 * decode leaves pixels null and SOIL's message in failure, which Upload logs later.
 */
#include "render/ImageData.h"

#include <algorithm>

#include <SOIL/SOIL.h>

#include "render/RenderLog.h"

namespace {

bool AllOpaque(const unsigned char* rgba, int width, int height)
{
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // ANDing keeps a bit only if each alpha has it, so 255 survives only when every alpha is 255:
    // one 254 gives 254.
    unsigned char all = 255;
    for (size_t i = 0; i < count; ++i)
        all &= rgba[4 * i + 3];
    return all == 255;
}

} // namespace

ImageData::ImageData(const std::string& imagePath) { Load(imagePath); }

ImageData::~ImageData() { Destroy(); }

void ImageData::Load(const std::string& imagePath)
{
    path = imagePath;
    Decode();
    Upload();
}

void ImageData::Decode()
{
    // BuildMipLevels appends, so levels of an earlier decode have to go first.
    FreePixels();
    pixels = SOIL_load_image(path.c_str(), &width, &height, &channels, SOIL_LOAD_RGBA);
    failure = pixels ? std::string() : std::string(SOIL_last_result());
    if (pixels)
        BuildMipLevels();
}

// Each level halves the one above (2 x 2 box filter, edges clamped) down to 1 x 1.
void ImageData::BuildMipLevels()
{
    const unsigned char* source = pixels;
    int w = width;
    int h = height;
    while (w > 1 || h > 1) {
        // A 5 x 3 image gives 2 x 1 and then 1 x 1; a side that has reached 1 stays there while
        // the other shrinks.
        MipLevel level{std::max(1, w / 2), std::max(1, h / 2), {}};
        level.rgba.resize(static_cast<size_t>(level.width) * level.height * 4);
        for (int y = 0; y < level.height; ++y) {
            for (int x = 0; x < level.width; ++x) {
                // The clamp matters once a side is 1: both samples then read index 0 instead of
                // running past the row.
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
                for (int c = 0; c < 4; ++c) {
                    int sum = source[(y0 * w + x0) * 4 + c] + source[(y0 * w + x1) * 4 + c] +
                              source[(y1 * w + x0) * 4 + c] + source[(y1 * w + x1) * 4 + c];
                    // Adding 2 rounds to nearest: 255, 255, 255 and 254 sum to 1019 and give 255,
                    // not 254.
                    level.rgba[(static_cast<size_t>(y) * level.width + x) * 4 + c] = static_cast<unsigned char>((sum + 2) / 4);
                }
            }
        }
        mipLevels_.push_back(std::move(level));
        // Taken after the push, because the local level has been moved from and the next pass
        // reads the stored one.
        source = mipLevels_.back().rgba.data();
        w = mipLevels_.back().width;
        h = mipLevels_.back().height;
    }
}

bool ImageData::Upload()
{
    if (!texture)
        glGenTextures(1, &texture);
    if (!pixels) {
        RenderLog(LOG_ERROR, "Could not load image \"" + path + "\"!\n" + failure);
        return false;
    }
    UploadPixels(pixels, width, height);
    FreePixels();
    return true;
}

void ImageData::UploadPixels(const unsigned char* rgba, int w, int h)
{
    if (!texture)
        glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // No glEnable(GL_TEXTURE_2D): it would tint the fixed-function debug lines.
    if (mipLevels_.empty()) {
        // The mipmapping filter needs every level up to the maximum to exist, so a texture with
        // only level 0 has to say so.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
        for (size_t i = 0; i < mipLevels_.size(); ++i)
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA, mipLevels_[i].width, mipLevels_[i].height,
                         0, GL_RGBA, GL_UNSIGNED_BYTE, mipLevels_[i].rgba.data());
        // Level 0 is not in mipLevels_, so its count is also the last level's index: 2 for the 5 x
        // 3 image.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mipLevels_.size()));
        mipLevels_.clear();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    size = Vector2D(static_cast<float>(w), static_cast<float>(h));
    opaque = AllOpaque(rgba, w, h);
}

void ImageData::Destroy()
{
    FreePixels();
    if (texture)
        glDeleteTextures(1, &texture);
    // Zeroed so that the destructor, or a second call, does not delete the name again.
    texture = 0;
    path.clear();
}

void ImageData::FreePixels()
{
    mipLevels_.clear();
    if (pixels)
        SOIL_free_image_data(pixels);
    pixels = nullptr;
}
