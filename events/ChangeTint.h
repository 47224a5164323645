#pragma once

#include "core/Vector4.h"
#include "events/TimedEvent.h"

class MeshC;

// "Change_Tint": moves the tint of the owner's sprite to End_Tint.
class ChangeTint final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::ChangeTint;

    ChangeTint();
    void Start() override;

    Vector4 End_Tint{1.0f, 1.0f, 1.0f, 1.0f};
    float Duration = 3.0f;

private:
    void Step(float dt) override;
    void Finish() override;

    MeshC* mesh_ = nullptr;
    Vector4 step_;
};
