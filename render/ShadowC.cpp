/*
 * Keeps a mesh of its own at the entity's position plus an offset. Initialize records the start
 * position and the base alpha that Update works from, so it has to run first; Exit takes the mesh
 * out of the view again.
 */
#include "render/ShadowC.h"

#include "render/Graphics.h"
#include "render/MeshC.h"
#include "world/TransformC.h"

ShadowC::ShadowC() : mesh_(1.0f, 1.0f, "Sprites/circle.png")
{
    AddField("Texture", &mesh_.textureName, "");
    AddField("Size", &mesh_.scale, "");
    AddField("Offset", &offset_, "");
    AddField("Tint", &mesh_.tint, "Last input is transparency");
    AddField("Draw_Layer", &mesh_.drawOrder, "");
    AddField("Blur", &mesh_.blurAmount, "");
    AddField("X_Lock", &xLock_, "Locking the X movement");
    AddField("Y_Lock", &yLock_, "Locking the Y movement");
    AddField("Mesh_Transparency", &meshTransparency_, "Follow the transparency of the mesh component");
    AddLink(&transform_, true);
    AddLink(&sprite_, false);
}

void ShadowC::Initialize()
{
    // Saved before Update overwrites tint.w. A base of 0.5 under a sprite alpha of 0.8 gives 0.4
    // in each update instead of shrinking further.
    baseAlpha_ = mesh_.tint.w;
    if (Graphics::Current() && !mesh_.IsRegistered())
        Graphics::Current()->AddToView(&mesh_);
    startPosition_ = transform_ ? transform_->position : Vector2D();
    mesh_.SetPosition(startPosition_ + offset_);
}

void ShadowC::Exit()
{
    if (Graphics::Current())
        Graphics::Current()->RemoveFromView(&mesh_);
    mesh_.ClearTexture();
}

void ShadowC::Update(float)
{
    Vector2D position = transform_ ? transform_->position : Vector2D();
    if (xLock_)
        position.x = startPosition_.x;
    if (yLock_)
        position.y = startPosition_.y;
    // The offset is added after the locks, so it still applies on a locked axis.
    mesh_.SetPosition(position + offset_);
    if (meshTransparency_ && sprite_)
        mesh_.tint.w = sprite_->GetMesh().tint.w * baseAlpha_;
}
