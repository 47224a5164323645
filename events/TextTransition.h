#pragma once

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "events/TimedEvent.h"

class TextC;

// "Text_Transition": moves the offset, colour and size of the owner's text from their begin to their
// end values over Duration.
class TextTransition final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::TextTransition;

    TextTransition();
    void Start() override;

    Vector2D Begin_Offset;
    Vector4 Begin_Color{0.0f, 0.0f, 0.0f, 1.0f};
    float Begin_Size = 0.0f;
    bool Relative_Offset = true;
    Vector2D End_Offset;
    Vector4 End_Color{0.0f, 0.0f, 0.0f, 1.0f};
    float End_Size = 0.0f;
    float Duration = 0.0f;

private:
    void Step(float dt) override;
    void Finish() override;
    void Show(float size, const Vector2D& offset, const Vector4& color);

    TextC* text_ = nullptr;
    float sizeRate_ = 0.0f;
    Vector2D offsetRate_;
    Vector4 colorRate_;
};
