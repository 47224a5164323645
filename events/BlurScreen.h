#pragma once

#include "events/TimedEvent.h"

struct View;

// "Blur_Screen": moves the current view's blur amount to endBlur over duration.
class BlurScreen final : public TimedEvent {
public:
    static constexpr EventType kType = EventTypes::BlurScreen;

    BlurScreen();
    void Start() override;

    int endBlur = 1;
    float duration = 0.0f;

private:
    void Step(float dt) override;
    void Finish() override;

    View* view_ = nullptr;
    float rate_ = 0.0f;
    float current_ = 0.0f;
};
