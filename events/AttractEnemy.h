#pragma once

#include "events/Event.h"

// "Attract_Enemy": a noise at the owner that the patrolling, warping and mother enemies hear;
// only the patrolling ones weigh its Intensity.
class AttractEnemy final : public Event {
public:
    static constexpr EventType kType = EventTypes::AttractEnemy;

    AttractEnemy();
    void Start() override;

    float Intensity = 1.0f;
};
