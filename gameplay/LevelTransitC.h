#pragma once

#include "events/Event.h"
#include "world/Component.h"

// A door: used by the player, it runs its events (which switch the level) and records its number
// as the door the next level places the player at; that level's door of the same number then
// runs its arrival events.
class LevelTransitC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::LevelTransit;

    LevelTransitC();
    ~LevelTransitC() override;

    // The player used the door.
    void Transit();
    // The player arrived through this door.
    void Arrive();

    int Door_ID = -1;
    bool Enabled = true;
    EventList Event_List;
    EventList Events_When_Disabled;
    EventList Spawn_Events;

private:
    // Opens the door; the door's own interactable falls silent.
    void Enable();
};
