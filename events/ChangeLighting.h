#pragma once

#include <vector>

#include "core/Vector4.h"
#include "events/TimedEvent.h"

class LightC;

// "Change_Lighting": moves the owner's light tint, or its gradient when End_Gradient has colours,
// to its end value.
class ChangeLighting final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::ChangeLighting;

    ChangeLighting();
    void Start() override;

    Vector4 End_Tint{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<Vector4> End_Gradient;
    float Duration = 2.0f;

private:
    void Step(float dt) override;
    void Finish() override;
    void PrepareGradient(const std::vector<Vector4>& lightGradient, const Vector4& lightTint);

    LightC* light_ = nullptr;
    Vector4 tint_{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 tintStep_{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Vector4> gradient_;
    std::vector<Vector4> gradientSteps_;
};
