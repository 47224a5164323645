#pragma once

#include "core/Vector2D.h"
#include "world/EntityList.h"

#include <memory>
#include <string>
#include <vector>

class Entity;
class SoundC;

// What a level file would give a sound component.
struct SoundSetup {
    struct Entry {
        std::string file;
        float volume;
    };

    bool startBGM = false;
    int startBGMId = 0;
    bool startLSFX = false;
    bool distanceLimit = false;
    float distance = 0.0f;
    std::vector<Entry> bgms, sfxs, loops;

    // The component's element in the level format.
    std::string Xml() const;
};

// An entity list holding sound components and, when placed, a player.
class SoundScene {
public:
    SoundScene();
    ~SoundScene();

    // A new entity at the position with a sound component read from the setup, initialised.
    SoundC& Add(const SoundSetup& setup, Vector2D position = {});
    // Makes a new entity at the position the list's player.
    void PlacePlayer(Vector2D position);

private:
    EntityList list_;
    std::vector<std::unique_ptr<Entity>> entities_;
};
