#pragma once

#include <string>
#include <vector>

#include "events/Event.h"

// "Play_SFX": plays one sound effect of the owner's (or a named entity's) sound component, either
// Sound_ID or one drawn from Random_SoundList.
class PlaySFX final : public Event {
public:
    static constexpr EventType kType = EventTypes::PlaySFX;

    PlaySFX();
    void Start() override;

    int Sound_ID = 0;
    std::string Target_ID;
    bool Random = false;
    std::vector<int> Random_SoundList;
};
