#pragma once

#include <string>
#include <vector>

#include <GL/glew.h>

#include "core/Vector2D.h"

// One image: decoded (any thread, no GL call) and then uploaded (main thread).
// The decode also builds the smaller mipmap levels, so the upload neither
// stalls the main thread nor makes the driver generate them.
class ImageData {
public:
    ImageData() = default;
    explicit ImageData(const std::string& path);
    ~ImageData();
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    void Load(const std::string& path);
    void Decode();
    // Returns false (and logs) when the decode failed; the texture stays empty.
    bool Upload();
    // Uploads raw RGBA pixels the caller owns (the placeholder's fallback pixel).
    void UploadPixels(const unsigned char* rgba, int width, int height);
    void Destroy();

    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = nullptr;
    Vector2D size;
    GLuint texture = 0;
    // Every pixel of the uploaded image has alpha 1: drawn at full tint it covers what lies beneath.
    bool opaque = false;
    std::string path;
    // Why the decode failed, taken on the decoding thread.
    std::string failure;

private:
    struct MipLevel {
        int width;
        int height;
        std::vector<unsigned char> rgba;
    };

    void BuildMipLevels();
    void FreePixels();

    std::vector<MipLevel> mipLevels_;
};
