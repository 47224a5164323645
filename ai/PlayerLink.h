#pragma once

#include "world/EntityHandle.h"

class EntityList;
class PlayerC;

// The player component of an entity list's player entity, held by handle: it answers null once
// that entity is freed or when the list has no player.
class PlayerLink {
public:
    void Find(const EntityList* list);
    PlayerC* Get() const;

private:
    EntityHandle entity_;
};
