#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

#include <GL/glew.h>

#include "core/Vector2D.h"
#include "render/ImageData.h"
#include "render/SpriteQuad.h"

class Mesh;
class Shader;

// The renderer's entry for one image file: the quad every mesh showing the file
// is drawn with, and the image shown (the placeholder until the file is loaded).
// The worker thread only decodes into a fresh record; the main thread swaps it in
// after the join and frees the old image, so no GL call leaves the main thread.
class Texture {
public:
    explicit Texture(const Mesh* mesh);
    Texture();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void SetName(const std::string& name);
    void StartLoad();
    // Takes the decoded image when the worker is done; waitForWorker blocks until it is.
    void PollLoad(bool waitForWorker);
    void FinishLoad();
    void Unload();
    void Draw(const Mesh* mesh, const Shader* program, float opacity) const;
    void Bind(Mesh* mesh);
    void ResizeQuad(const Vector2D& uvScale);
    Vector2D GetSize() const;
    const std::string& GetName() const { return name_; }

    bool IsLoaded() const { return loaded_; }
    bool IsQueued() const { return queued_; }
    // The GL name of the image drawn now (0 when none is shown).
    GLuint ShownTexture() const { return shown_ ? shown_->texture : 0; }
    // The image drawn now has no pixel with alpha below 1.
    bool ShownOpaque() const { return shown_ && shown_->opaque; }
    Vector2D QuadUV() const { return quadUV_; }

private:
    void BuildQuad(const Vector2D& uvScale);
    void ReleaseQuad();
    void TakeDecoded(std::unique_ptr<ImageData> image);

    std::thread worker_;
    std::future<std::unique_ptr<ImageData>> result_;
    std::unique_ptr<ImageData> decoded_;
    bool loaded_ = false;
    bool queued_ = false;
    bool failureReported_ = false;
    Vector2D quadUV_{1.0f, 1.0f};
    std::string name_;
    const ImageData* shown_ = nullptr;
    SpriteQuad quad_;
};
