/*
 * Looks up the player once and fetches its component anew on each Get, so no component pointer is
 * kept between calls.
 */
#include "ai/PlayerLink.h"

#include "gameplay/PlayerC.h"
#include "world/Entity.h"
#include "world/EntityList.h"

void PlayerLink::Find(const EntityList* list) {
    const Entity* player = list != nullptr ? list->GetPlayer() : nullptr;
    entity_ = player != nullptr && player->GetComponent<PlayerC>() != nullptr ? player->Handle() : EntityHandle();
}

PlayerC* PlayerLink::Get() const {
    const Entity* player = entity_.Get();
    return player != nullptr ? player->GetComponent<PlayerC>() : nullptr;
}
