#pragma once

#include <string>

#include "events/UnbuiltEvent.h"

// "Follow_Player_Facing": a sprite turns to the player's facing.
// Its parameters only, until what it acts on exists.
class FollowPlayerFacing final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::FollowPlayerFacing;

    FollowPlayerFacing() {
        AddField("Object_ID", &Object_ID, "");
    }

    std::string Object_ID;
};
