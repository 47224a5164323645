/*
 * Interpolates by adding rates: Start turns each pair of begin and end values into a change per
 * second, Step adds it to the Begin fields and shows them, and Finish shows the end values
 * exactly. The Begin fields therefore double as the current state and lose their loaded values as
 * the steps go on.
 */
#include "events/TextTransition.h"

#include "core/Model.h"
#include "render/TextC.h"
#include "world/Entity.h"

TextTransition::TextTransition() : TimedEvent(TimingRule::StepWhileCovered, &Duration) {
    AddField("Begin_Offset", &Begin_Offset, "");
    AddField("Begin_Color", &Begin_Color, "");
    AddField("Begin_Size", &Begin_Size, "");
    AddField("Relative_Offset", &Relative_Offset, "If the offset is relative to the default text position.");
    AddField("End_Offset", &End_Offset, "");
    AddField("End_Color", &End_Color, "");
    AddField("End_Size", &End_Size, "");
    AddField("Duration", &Duration, "");
}

void TextTransition::Start() {
    text_ = GetOwner() != nullptr ? GetOwner()->GetComponent<TextC>() : nullptr;
    if (text_ == nullptr) {
        Model::Instance()->GetLogger().Log(true, 1, "Text component not added!");
        SetDone();
        return;
    }
    // Duration is also the countdown that the base class reduces, so the rates have to be taken
    // here, before the first step.
    colorRate_ = (End_Color - Begin_Color) / Duration;
    sizeRate_ = (End_Size - Begin_Size) / Duration;
    if (Relative_Offset) {
        Begin_Offset += text_->GetOffset();
        End_Offset += text_->GetOffset();
    }
    offsetRate_ = (End_Offset - Begin_Offset) / Duration;
}

void TextTransition::Step(float dt) {
    Begin_Size += sizeRate_ * dt;
    Begin_Offset += offsetRate_ * dt;
    Begin_Color += colorRate_ * dt;
    Show(Begin_Size, Begin_Offset, Begin_Color);
}

void TextTransition::Finish() { Show(End_Size, End_Offset, End_Color); }

void TextTransition::Show(float size, const Vector2D& offset, const Vector4& color) {
    text_->SetSize(size);
    text_->SetOffset(offset);
    text_->color = color;
}
