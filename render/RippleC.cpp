/*
 * Builds ripples and hands them to the current renderer. Generate_Ripple places a template whose
 * members are registered as fields, while EmitRipple fills a separate ripple from its arguments;
 * both end in Add, which checks the duration. Repeat_Ripple only arms a counter and a timer, and
 * Update then fires the series through Generate_Ripple, at most one ripple per call.
 */
#include "render/RippleC.h"

#include "render/Graphics.h"
#include "render/MeshC.h"
#include "render/RenderLog.h"
#include "world/TransformC.h"

RippleC::RippleC() : template_(MakeDefaultRipple())
{
    AddField("Border_Width", &template_.Border, "");
    AddField("End_Border_Width", &template_.EndBorder, "");
    AddField("Duration", &template_.Time, "");
    AddField("Start_Color", &template_.Color, "");
    AddField("End_Color", &template_.EndColor, "");
    AddField("Start_Radius", &template_.Radius, "");
    AddField("End_Radius", &template_.EndRadius, "");
    AddField("Offset", &offset_, "");
    AddFunction("Generate_Ripple", &RippleC::Generate_Ripple, {"position"});
    AddFunction("Repeat_Ripple", &RippleC::Repeat_Ripple, {"Amount", "Interval"});
    AddLink(&transform_, true);
    AddLink(&mesh_, false);
}

void RippleC::Generate_Ripple(Vector2D position)
{
    if (IsDisabled() || !Graphics::Current())
        return;
    if (position.x != 0.0f || position.y != 0.0f) {
        template_.Position = position;
    } else {
        Vector2D offset = offset_;
        if (mesh_ && mesh_->IsFacingLeft())
            offset.x = -offset.x;
        template_.Position = (transform_ ? transform_->position : Vector2D()) + offset;
    }
    Add(template_);
}

void RippleC::Repeat_Ripple(int amount, float interval)
{
    repeatsLeft_ = amount;
    // Starting the timer at a full interval is what makes the next Update fire without a wait.
    repeatTimer_ = interval;
    repeatInterval_ = interval;
}

void RippleC::Update(float dt)
{
    if (repeatsLeft_ == 0)
        return;
    repeatTimer_ += dt;
    if (repeatTimer_ < repeatInterval_)
        return;
    // Subtracting keeps the overshoot, so the pace holds. With interval 0.5 and dt 0.1 the first
    // update reaches 0.6, fires and leaves 0.1.
    repeatTimer_ -= repeatInterval_;
    // A zero vector selects the branch that follows the entity, so a series moves along with it.
    Generate_Ripple(Vector2D());
    --repeatsLeft_;
}

void RippleC::EmitRipple(float border, float endBorder, float duration, const Vector4& startColor,
                         const Vector4& endColor, float startRadius, float endRadius)
{
    // Add uses the renderer without a check, so both of its callers test for it first.
    if (!Graphics::Current())
        return;
    Ripple ripple = MakeDefaultRipple();
    ripple.Border = border;
    ripple.EndBorder = endBorder;
    ripple.Time = duration;
    ripple.Color = startColor;
    ripple.EndColor = endColor;
    ripple.Radius = startRadius;
    ripple.EndRadius = endRadius;
    ripple.Position = transform_ ? transform_->position : Vector2D();
    Add(ripple);
}

void RippleC::Add(const Ripple& ripple)
{
    if (ripple.Time <= 0.0f) {
        RenderLog(LOG_ERROR, "A ripple needs a duration above 0");
        return;
    }
    Graphics::Current()->AddRipple(ripple);
}
