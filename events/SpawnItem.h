#pragma once

#include "events/Event.h"

// "Spawn_Item": the owner's creator spawns one of its templates.
class SpawnItem final : public Event {
public:
    static constexpr EventType kType = EventTypes::SpawnItem;

    SpawnItem();
    void Start() override;

    int Level = 0;
};
