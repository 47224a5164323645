#pragma once

#include <memory>

#include "render/Mesh.h"

class Shader;
class Texture;

// The mouse cursor: one cell of the 5 x 4 sheet "Sprites/assets/mouse_anim_cut.png",
// stepped through its 20 frames every 8 draws. It drives its mesh directly
// until the sprite and animator components exist.
class CursorSprite {
public:
    static constexpr int Columns = 5;
    static constexpr int Rows = 4;
    static constexpr int FrameTime = 8;
    static constexpr int FrameCount = 20;

    CursorSprite();
    ~CursorSprite();

    void Draw(const Vector2D& cursor, const Shader* program);
    void SetAlpha(float alpha) { mesh_.tint.w = alpha; }
    const Mesh& GetMesh() const { return mesh_; }
    int Frame() const { return frame_; }

private:
    void Step();

    Mesh mesh_;
    std::unique_ptr<Texture> texture_;
    int tick_ = 0;
    int frame_ = 0;
};
