#pragma once

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "events/UnbuiltEvent.h"

// "Text_Transition": moves the owner's text offset, colour and size.
// Its parameters only, until what it acts on exists.
class TextTransition final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::TextTransition;

    TextTransition() {
        AddField("Begin_Offset", &Begin_Offset, "");
        AddField("Begin_Color", &Begin_Color, "");
        AddField("Begin_Size", &Begin_Size, "");
        AddField("Relative_Offset", &Relative_Offset, "If the offset is relative to the default text position.");
        AddField("End_Offset", &End_Offset, "");
        AddField("End_Color", &End_Color, "");
        AddField("End_Size", &End_Size, "");
        AddField("Duration", &Duration, "");
    }

    Vector2D Begin_Offset;
    Vector4 Begin_Color{0.0f, 0.0f, 0.0f, 1.0f};
    float Begin_Size = 0.0f;
    bool Relative_Offset = true;
    Vector2D End_Offset;
    Vector4 End_Color{0.0f, 0.0f, 0.0f, 1.0f};
    float End_Size = 0.0f;
    float Duration = 0.0f;
};
