#include "render/ImageData.h"

#include <SOIL/SOIL.h>

#include "render/RenderLog.h"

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
    FreePixels();
    pixels = SOIL_load_image(path.c_str(), &width, &height, &channels, SOIL_LOAD_RGBA);
    failure = pixels ? std::string() : std::string(SOIL_last_result());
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
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    size = Vector2D(static_cast<float>(w), static_cast<float>(h));
}

void ImageData::Destroy()
{
    FreePixels();
    if (texture)
        glDeleteTextures(1, &texture);
    texture = 0;
    path.clear();
}

void ImageData::FreePixels()
{
    if (pixels)
        SOIL_free_image_data(pixels);
    pixels = nullptr;
}
