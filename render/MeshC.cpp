/*
 * Keeps one sprite mesh in step with its entity and runs the effects laid over it. Each Update
 * first places mesh_ at the transform plus offset_, then advances the flicker, the afterimages and
 * the parallax drift, in that order. The flicker writes the mesh's overlay colour and puts the
 * saved one back when stopped. Afterimages are copies of mesh_ owned by this component, while the
 * view holds pointers to them. The parallax moves the entity itself, not only the picture.
 */
#include "render/MeshC.h"

#include "core/Random.h"
#include "physics/RigidBodyC.h"
#include "render/Camera.h"
#include "render/CurrentCamera.h"
#include "render/Graphics.h"
#include "render/RenderLog.h"
#include "render/SpriteScale.h"
#include "world/Entity.h"
#include "world/TransformC.h"

MeshC::MeshC() : mesh_(1.0f, 1.0f, "")
{
    AddField("Texture", &mesh_.textureName, "");
    AddField("Size", &mesh_.scale, "");
    AddField("Rotation", &mesh_.rotation, "");
    AddField("Offset", &offset_, "");
    AddField("Tint", &mesh_.tint, "Last input is transparency");
    AddField("Texture_coords", &mesh_.uvOffset, "");
    AddField("Draw_Layer", &mesh_.drawOrder, "");
    AddField("Facing_left", &facingLeft_, "");
    AddField("Color_Overlay", &mesh_.colorOverlay, "");
    AddField("Blur", &mesh_.blurAmount, "");
    AddField("Parallax", &parallax_, "");
    AddFunction("Set_DrawOrder", &MeshC::Set_DrawOrder);
    AddFunction("Set_ColorOverlay", &MeshC::Set_ColorOverlay);
    AddFunction("Disable_Mesh", &MeshC::Disable_Mesh);
    AddFunction("Enable_Mesh", &MeshC::Enable_Mesh);
    AddFunction("Flip_Mesh", &MeshC::Flip_Mesh);
    AddFunction("Start_Flickering", &MeshC::Start_Flickering, {"Duration", "Color"});
    AddFunction("Stop_Flickering", &MeshC::Stop_Flickering);
    AddFunction("Set_Texture", &MeshC::Set_Texture);
    AddFunction("Set_Random_Texture", &MeshC::Set_Random_Texture);
    AddFunction("Resize_Mesh", &MeshC::Resize_Mesh);
    AddLink(&transform_, true);
}

void MeshC::Initialize()
{
    const Entity* owner = GetOwner();
    KeepSpriteScale(mesh_.scale, "Gridbox " + std::to_string(owner != nullptr ? owner->id : 0) + " > Mesh Size");
    if (transform_)
        mesh_.SetPosition(transform_->position + offset_);
}

void MeshC::Update(float dt)
{
    // Runs before UpdateParallax moves the entity, so a parallax step shows in the sprite at the
    // next update.
    if (transform_)
        mesh_.SetPosition(transform_->position + offset_);
    UpdateFlicker(dt);
    UpdateAfterimages(dt);
    UpdateParallax(dt);
}

void MeshC::UpdateFlicker(float dt)
{
    if (!flickering_)
        return;
    flickerTimer_ -= dt;
    if (flickerTimer_ >= 0.0f)
        return;
    // The timer is still 0 when the first flicker starts, so the first update with dt above 0
    // shows flickerColor_ at once. After that the two colours swap each time flickerInterval_ runs
    // out.
    flickerTimer_ = flickerInterval_;
    mesh_.colorOverlay = flickerPhase_ ? savedOverlay_ : flickerColor_;
    flickerPhase_ = !flickerPhase_;
}

void MeshC::UpdateAfterimages(float dt)
{
    // The lifetime counts seconds while the fade takes one step an update, so a copy is clear after
    // as many updates as its lifetime; it leaves its view then rather than when its seconds run out.
    for (auto it = afterimages_.begin(); it != afterimages_.end();) {
        it->lifetime -= dt;
        // An afterimage of lifetime 20 made at alpha 1 has a step of 0.05 and is clear after 20
        // updates, when at 60 updates a second its lifetime has only dropped to about 19.67. A
        // copy made at alpha 0 has a step of 0 and stays until its seconds run out.
        it->mesh.tint.w -= it->fadeStep;
        // Less than half a step left is rounding: the copy is clear.
        if (it->lifetime < 0.0f || it->mesh.tint.w < it->fadeStep * 0.5f)
            it = afterimages_.erase(it);
        else
            ++it;
    }
}

void MeshC::UpdateParallax(float dt)
{
    Camera* camera = CurrentCamera();
    if (!parallax_ || mesh_.culled || !camera || !transform_)
        return;
    // Draw order 5 stands still, lower orders move with the camera and higher ones against it.
    // With a camera velocity of 2, dt of 1/60 and draw order 3, the step is 0.1 and the entity
    // moves 0.2.
    float step = camera->velocity.x * 0.05f * dt * 60.0f;
    Vector2D position(transform_->position.x + step * static_cast<float>(5 - mesh_.drawOrder),
                      transform_->position.y);
    // An entity with a rigid body is moved through the body, otherwise the transform is written
    // directly.
    RigidBodyC* body = GetOwner() ? GetOwner()->GetComponent<RigidBodyC>() : nullptr;
    if (body)
        body->SetPosition(position);
    else
        transform_->position = position;
}

bool MeshC::SetFacingLeft(bool left)
{
    // Flip_Mesh toggles, so it may run only on a change; a repeated call with the same facing must
    // not mirror the sprite back.
    if (left != facingLeft_)
        Flip_Mesh();
    return facingLeft_;
}

Mesh* MeshC::AddAfterimage(float lifetime)
{
    // The lifetime divides the alpha below, so 0 must not get through.
    if (lifetime <= 0.0f) {
        RenderLog(LOG_ERROR, "An afterimage needs a lifetime above 0");
        return nullptr;
    }
    // The list keeps its elements in place, so the pointer given to the view and the caller stays
    // good until UpdateAfterimages erases this copy.
    afterimages_.push_back(Afterimage{Mesh(mesh_), lifetime, mesh_.tint.w / lifetime});
    Mesh* copy = &afterimages_.back().mesh;
    if (Graphics::Current())
        Graphics::Current()->AddToView(copy);
    return copy;
}

void MeshC::Flip_Mesh()
{
    mesh_.SetScale(-mesh_.scale.x, mesh_.scale.y);
    facingLeft_ = !facingLeft_;
}

void MeshC::Start_Flickering(float duration, Vector4 color)
{
    // A second start would save the flicker colour as the overlay to return to.
    if (flickering_)
        return;
    flickerInterval_ = duration;
    flickering_ = true;
    flickerColor_ = color;
    savedOverlay_ = mesh_.colorOverlay;
}

void MeshC::Stop_Flickering()
{
    // Without a running flicker there is no overlay to return to.
    if (!flickering_)
        return;
    flickering_ = false;
    mesh_.colorOverlay = savedOverlay_;
}

void MeshC::Set_Random_Texture(std::vector<std::string> names)
{
    // An empty list has no valid index to draw.
    if (names.empty()) {
        RenderLog(LOG_ERROR, "Set_Random_Texture has no texture names");
        return;
    }
    Set_Texture(names[static_cast<size_t>(RandomInt(0, static_cast<int>(names.size()) - 1))]);
}
