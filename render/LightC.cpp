/*
 * Runs a light in one of two forms, chosen by whether shape_ is empty: a PointLight registered
 * with Graphics, or a Mesh sprite added to the view. Both take their colour and size from light_,
 * so flickering, switching and pulsing change light_, and Update copies the result to the sprite.
 * Initialize has to run first, as it records the alpha and size that Turn_On and Pulse return to.
 * Exit takes the light out again.
 */
#include "render/LightC.h"

#include <algorithm>

#include "core/ScreenMapping.h"
#include "render/CurrentCamera.h"
#include "render/Graphics.h"
#include "render/RenderLog.h"
#include "world/TransformC.h"

LightC::LightC() : mesh_(1.0f, 1.0f, "")
{
    AddField("Tint", &light_.Tint, "");
    AddField("Range", &light_.Radius, "");
    AddField("Follow_Owner", &followOwner_, "");
    AddField("Quadratic", &light_.Quadratic, "");
    AddField("Linear", &light_.Linear, "");
    AddField("Offset", &offset_, "");
    AddField("Falloff", &light_.Falloff, "");
    AddField("Shape", &shape_, "");
    AddField("Size", &light_.Size, "");
    AddField("Size_Adjust", &sizeAdjust_, "");
    AddField("Size_Speed", &sizeSpeed_, "");
    AddField("DrawOrder", &light_.DrawOrder, "");
    AddField("Gradient", &light_.Gradient, "");
    AddField("Turned_On", &turnedOn_, "");
    AddField("Rotation", &mesh_.rotation, "");
    AddFunction("Change_Tint", &LightC::Change_Tint);
    AddFunction("Light_Switch", &LightC::Light_Switch);
    AddFunction("Start_Flickering", &LightC::Start_Flickering, {"Duration", "Color"});
    AddFunction("Stop_Flickering", &LightC::Stop_Flickering);
    AddFunction("Turn_On", &LightC::Turn_On);
    AddFunction("Turn_Off", &LightC::Turn_Off);
    AddLink(&transform_, true);
}

void LightC::Initialize()
{
    // Recorded before the alpha may be zeroed below; otherwise a light that starts switched off
    // would have no brightness to come back to.
    onAlpha_ = light_.Tint.w;
    baseSize_ = light_.Size;
    Graphics* graphics = Graphics::Current();
    Vector2D position = (transform_ ? transform_->position : Vector2D()) + offset_;
    if (IsShaped()) {
        mesh_.SetTexture(shape_);
        mesh_.SetScale(light_.Size);
        mesh_.tint = light_.Tint;
        mesh_.SetPosition(position);
        mesh_.SetDrawOrder(light_.DrawOrder);
        // The check keeps a repeated Initialize from adding the same sprite twice.
        if (graphics && !mesh_.IsRegistered())
            graphics->AddToView(&mesh_);
    } else {
        if (graphics)
            graphics->AddLight(&light_);
        SetPosition(position);
    }
    if (!turnedOn_)
        light_.Tint.w = 0.0f;
}

void LightC::Exit()
{
    Graphics* graphics = Graphics::Current();
    if (!graphics)
        return;
    if (IsShaped()) {
        graphics->RemoveFromView(&mesh_);
        // A null texture is what marks the mesh as unregistered, so a later Initialize adds it
        // again.
        mesh_.ClearTexture();
    } else if (light_.registered) {
        graphics->RemoveLight(&light_);
    }
}

void LightC::Update(float dt)
{
    if (flickering_) {
        flickerTimer_ -= dt;
        if (flickerTimer_ < 0.0f) {
            // The list cannot be empty here, since Start_Flickering refuses that, so the modulo is
            // defined. The index moves on before it is read: three colours show as 1, 2, 0, 1.
            flickerIndex_ = (flickerIndex_ + 1) % static_cast<int>(flickerColors_.size());
            flickerTimer_ = flickerInterval_;
            light_.Tint = flickerColors_[static_cast<size_t>(flickerIndex_)];
        }
    }
    Vector2D position = (transform_ ? transform_->position : Vector2D()) + offset_;
    if (IsShaped()) {
        mesh_.SetPosition(position);
        mesh_.tint = light_.Tint;
        mesh_.lightingMask = light_.Tint;
        if (sizeAdjust_.x != 0.0f || sizeAdjust_.y != 0.0f) {
            Pulse(dt);
            mesh_.SetScale(light_.Size);
        }
    } else {
        SetPosition(position);
        if (sizeAdjust_.x != 0.0f || sizeAdjust_.y != 0.0f)
            Pulse(dt);
    }
}

// Swings the size around baseSize_: base (10, 4) with adjust (2, 0) moves x between 8 and 12 and
// leaves y at 4. The direction turns only when both axes have reached their bounds, and growing_
// starts false, so the first move is a shrink.
void LightC::Pulse(float dt)
{
    // Each axis turns at its own bound, so an axis without adjust does not hold the other back.
    Vector2D step = sizeAdjust_ * (sizeSpeed_ * dt);
    Vector2D high = baseSize_ + sizeAdjust_;
    Vector2D low = baseSize_ - sizeAdjust_;
    Vector2D& size = light_.Size;
    if (growing_) {
        size += step;
        size.x = std::min(size.x, high.x);
        size.y = std::min(size.y, high.y);
        if (size.x >= high.x && size.y >= high.y)
            growing_ = false;
    } else {
        size -= step;
        size.x = std::max(size.x, low.x);
        size.y = std::max(size.y, low.y);
        if (size.x <= low.x && size.y <= low.y)
            growing_ = true;
    }
}

// The point light is stored in screen space, so the conversion has to be repeated every frame for
// it to stay in place while the camera moves.
void LightC::SetPosition(const Vector2D& world)
{
    CameraView view;
    bool hasCamera = CurrentCameraView(view);
    Vector2D screen = WorldToScreen(world, hasCamera ? &view : nullptr);
    light_.Position = Vector3(screen.x, screen.y, 0.0f);
}

void LightC::SetSize(const Vector2D& size)
{
    light_.Size = size;
    if (IsShaped())
        mesh_.SetScale(size);
}

void LightC::Light_Switch()
{
    // Goes by the alpha and not by turnedOn_, so a light tinted to alpha 0 counts as off.
    if (light_.Tint.w > 0.0f)
        Turn_Off();
    else
        Turn_On();
}

void LightC::Start_Flickering(float duration, std::vector<Vector4> colors)
{
    // A second start is ignored; it would otherwise save a flicker colour as the tint to restore.
    if (flickering_)
        return;
    if (colors.empty()) {
        RenderLog(LOG_ERROR, "Light Start_Flickering has no colours");
        return;
    }
    flickerInterval_ = duration;
    flickering_ = true;
    flickerColors_ = std::move(colors);
    savedTint_ = light_.Tint;
    flickerIndex_ = 0;
}

void LightC::Stop_Flickering()
{
    if (!flickering_)
        return;
    flickering_ = false;
    // Brings back the whole tint from the moment flickering began.
    light_.Tint = savedTint_;
}

void LightC::Turn_On()
{
    // Only the alpha is restored, so a colour set while the light was off is kept.
    light_.Tint.w = onAlpha_;
    turnedOn_ = true;
}

void LightC::Turn_Off()
{
    light_.Tint.w = 0.0f;
    turnedOn_ = false;
}

// Mirrors by negating the x size and x offset, so an offset of (3, 1) becomes (-3, 1).
// facingFlipped_ makes repeated calls with the same value harmless; without it each call would
// mirror again. The sprite's scale changes at once, its position at the next Update.
void LightC::SetFacing(bool flipped)
{
    if (!IsShaped() || flipped == facingFlipped_)
        return;
    light_.Size.x = -light_.Size.x;
    mesh_.SetScale(light_.Size);
    offset_.x = -offset_.x;
    facingFlipped_ = !facingFlipped_;
}
