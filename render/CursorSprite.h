#pragma once

#include <memory>

#include "core/Vector2D.h"

class AnimatorC;
class Component;
class MeshC;
class Mesh;
class Shader;
class Texture;

// The mouse cursor: a sprite component showing one cell of the 5 x 4 sheet
// "Sprites/assets/mouse_anim_cut.png", animated by an animator through its 20 frames every 8 draws.
class CursorSprite {
public:
    CursorSprite();
    ~CursorSprite();

    void Draw(const Vector2D& cursor, const Shader* program);
    void SetAlpha(float alpha);
    const Mesh& GetMesh() const;
    const AnimatorC& GetAnimator() const { return *animator_; }

private:
    std::unique_ptr<Component> sprite_;
    std::unique_ptr<Component> animation_;
    MeshC* mesh_ = nullptr;
    AnimatorC* animator_ = nullptr;
    std::unique_ptr<Texture> texture_;
};
