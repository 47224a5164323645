#pragma once

#include <string>

#include "events/Event.h"

// "Follow_Player_Facing": the sprite of the entity of the given IdentifierC ID, or of the owner,
// turns to face where the player faces, its offset mirrored with it.
class FollowPlayerFacing final : public Event {
public:
    static constexpr EventType kType = EventTypes::FollowPlayerFacing;

    FollowPlayerFacing();
    void Start() override;

    std::string Object_ID;
};
