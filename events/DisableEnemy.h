#pragma once

#include "events/Event.h"

// "Disable_Enemy": every enemy of the owner's list, switched on or off, only flashes for `duration`
// seconds of steps, then goes on.
class DisableEnemy final : public Event {
public:
    static constexpr EventType kType = EventTypes::DisableEnemy;

    DisableEnemy();
    void Start() override;
    void Update(float dt) override;

    float duration = 0.0f;

private:
    void SetEnemiesDisabled(bool disabled) const;

    float elapsed_ = 0.0f;
};
