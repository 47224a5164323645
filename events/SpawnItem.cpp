/*
 * Passes Level to the owner's CreatorC as the choice of what to create, or logs a message if the
 * owner has none, and finishes in Start either way.
 */
#include "events/SpawnItem.h"

#include "core/Model.h"
#include "gameplay/CreatorC.h"
#include "world/Entity.h"

SpawnItem::SpawnItem() {
    AddField("Level", &Level, "Requires CreatorC component! Set the index of the vector to spawn here.");
}

void SpawnItem::Start() {
    SetDone();
    if (CreatorC* creator = GetOwner()->GetComponent<CreatorC>()) {
        creator->CreateObject(Level);
    } else {
        Model::Instance()->GetLogger().Log(true, 1, "Cannot spawn an item without a CreatorC component!");
    }
}
