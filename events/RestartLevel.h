#pragma once

#include "events/Event.h"

// "Restart_Level": reloads the owner's level, at the last save point after a death. It never
// finishes: the reload replaces its scene.
class RestartLevel final : public Event {
public:
    static constexpr EventType kType = EventTypes::RestartLevel;

    RestartLevel();
    void Start() override;

    bool Death = true;
};
