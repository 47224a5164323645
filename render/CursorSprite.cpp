#include "render/CursorSprite.h"

#include <GL/glew.h>

#include "render/Shader.h"
#include "render/Texture.h"

CursorSprite::CursorSprite() : mesh_(1.0f / Columns, 1.0f / Rows, "Sprites/assets/mouse_anim_cut.png")
{
    texture_ = std::make_unique<Texture>(&mesh_);
    texture_->StartLoad();
    texture_->FinishLoad();
    Vector2D size = texture_->GetSize();
    mesh_.SetScale(size.x / Columns * 0.02f, size.y / Rows * 0.02f);
}

CursorSprite::~CursorSprite() = default;

void CursorSprite::Step()
{
    if (++tick_ < FrameTime)
        return;
    tick_ = 0;
    frame_ = (frame_ + 1) % FrameCount;
}

void CursorSprite::Draw(const Vector2D& cursor, const Shader* program)
{
    Step();
    mesh_.SetUVOffset(1.0f / Columns * static_cast<float>(frame_ % Columns),
                      1.0f / Rows * static_cast<float>(frame_ / Columns));
    program->Use();
    program->SetMatrix4("view", Matrix4x4());
    Vector2D scale = mesh_.GetScale();
    mesh_.SetPosition(cursor + Vector2D(scale.x * Mesh::TileWidth / 2.0f, -scale.y * Mesh::TileHeight / 2.0f));
    texture_->Draw(&mesh_, program, 1.0f);
    glBindVertexArray(0);
    glUseProgram(0);
}
