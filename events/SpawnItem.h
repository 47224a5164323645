#pragma once

#include "events/UnbuiltEvent.h"

// "Spawn_Item": the owner's creator spawns one of its templates.
// Its parameters only, until what it acts on exists.
class SpawnItem final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::SpawnItem;

    SpawnItem() {
        AddField("Level", &Level, "Requires CreatorC component! Set the index of the vector to spawn here.");
    }

    int Level = 0;
};
