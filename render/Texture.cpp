/*
 * Loads an image in the background and draws meshes with it. SetName shows the placeholder and
 * marks the entry as queued, StartLoad decodes on a worker, and PollLoad or FinishLoad joins that
 * worker and passes the result to TakeDecoded for upload. shown_ is a plain pointer to either the
 * placeholder or decoded_, so it has to be moved before the image behind it is freed.
 */
#include "render/Texture.h"

#include "render/Graphics.h"
#include "render/Mesh.h"
#include "render/RenderLog.h"
#include "render/Shader.h"

Texture::Texture(const Mesh* mesh)
{
    BuildQuad(mesh->uvScale);
    if (!mesh->textureName.empty())
        SetName(mesh->textureName);
}

Texture::Texture() { BuildQuad(Vector2D(1.0f, 1.0f)); }

Texture::~Texture()
{
    // Destroying a std::thread that is still joinable ends the program.
    if (worker_.joinable())
        worker_.join();
    ReleaseQuad();
}

void Texture::BuildQuad(const Vector2D& uv)
{
    quadUV_ = uv;
    quad_.Build(uv);
}

void Texture::ReleaseQuad() { quad_.Release(); }

void Texture::ResizeQuad(const Vector2D& uvScale)
{
    // Build would overwrite the GL names, so the old objects are released first.
    ReleaseQuad();
    BuildQuad(uvScale);
}

void Texture::SetName(const std::string& name)
{
    shown_ = &Graphics::Current()->Placeholder();
    name_ = name;
    queued_ = true;
}

void Texture::StartLoad()
{
    // The worker gets its own copy of the path, so a later SetName cannot change it during
    // decoding.
    std::string path = name_;
    std::packaged_task<std::unique_ptr<ImageData>()> task([path]() {
        auto image = std::make_unique<ImageData>();
        image->path = path;
        image->Decode();
        return image;
    });
    // The future has to be taken before the task is moved into the thread. The previous worker
    // must be joined by now, since assigning over a joinable thread terminates the program.
    result_ = task.get_future();
    worker_ = std::thread(std::move(task));
    loaded_ = false;
    queued_ = false;
}

void Texture::PollLoad(bool waitForWorker)
{
    if (loaded_)
        return;
    if (!result_.valid()) {
        RenderLog(LOG_NOTICE, name_ + " has an invalid future!");
        // With no result to wait for, marking the entry as loaded stops later polls from logging
        // this again.
        loaded_ = true;
        return;
    }
    // A zero timeout only asks whether the result is ready, so the frame is not held up.
    if (!waitForWorker && result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    worker_.join();
    TakeDecoded(result_.get());
}

void Texture::FinishLoad()
{
    if (worker_.joinable())
        worker_.join();
    // Taking the result makes the future invalid, so a repeated call does not take it twice.
    if (result_.valid())
        TakeDecoded(result_.get());
    loaded_ = true;
    queued_ = false;
}

// Main thread, after the join: the new image replaces the old one only once it is uploaded.
void Texture::TakeDecoded(std::unique_ptr<ImageData> image)
{
    // Set on failure too, which ends the polling. The image shown before then stays, and the error
    // is logged once per Texture.
    loaded_ = true;
    if (!image->pixels) {
        if (!failureReported_)
            RenderLog(LOG_ERROR, "Could not load image \"" + image->path + "\"!\n" + image->failure);
        failureReported_ = true;
        return;
    }
    image->Upload();
    // Repointed before the assignment below frees the previous image; moving the unique_ptr does
    // not change the address.
    shown_ = image.get();
    decoded_ = std::move(image);
}

void Texture::Unload()
{
    loaded_ = false;
    // Moves shown_ to the placeholder and queues the name again, so the image can be freed
    // afterwards.
    SetName(name_);
    decoded_.reset();
}

void Texture::Draw(const Mesh* mesh, const Shader* program, float opacity) const
{
    if (mesh->hidden)
        return;
    glActiveTexture(GL_TEXTURE0);
    if (!shown_)
        return;
    program->Use();
    glBindTexture(GL_TEXTURE_2D, shown_->texture);
    Vector4 tint = mesh->tint;
    // Scales a copy, so the mesh keeps its own alpha: 0.5 at opacity 0.5 draws with 0.25.
    tint.w *= opacity;
    program->SetInt("instanced", 0);
    program->SetVector4("tint", tint);
    program->SetVector2("texCoordShift", mesh->uvOffset.x, mesh->uvScale.y + mesh->uvOffset.y);
    program->SetMatrix4("transform", mesh->model);
    program->SetVector4("colorOverlay", mesh->colorOverlay);
    program->SetInt("blurAmount", mesh->blurAmount);
    program->SetVector4("lightingMask", mesh->lightingMask);
    program->SetInt("drawOrder", mesh->drawOrder);
    glBindVertexArray(quad_.vertexArray);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glActiveTexture(GL_TEXTURE0);
}

void Texture::Bind(Mesh* mesh) { mesh->SetTexturePointer(this); }

Vector2D Texture::GetSize() const { return shown_ ? shown_->size : Vector2D(); }
