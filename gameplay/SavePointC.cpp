/*
 * Writes the object's position to the global state as the respawn point, by contact or by a direct
 * Save; armed_ blocks further contact saves until OnCollisionExit, which accepts any entity, while
 * direct calls ignore it.
 */
#include "gameplay/SavePointC.h"

#include "core/Model.h"
#include "gameplay/PlayerC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

SavePointC::SavePointC() {
    AddField("Interact_Event", &Interact_Event, "");
    AddField("Revive_Event", &Revive_Event, "");
    AddLink(&transform_, true);
}

SavePointC::~SavePointC() = default;

void SavePointC::OnCollision(Entity* other) {
    if (armed_ && other->GetComponent<PlayerC>() != nullptr) {
        Save();
        armed_ = false;
    }
}

void SavePointC::OnCollisionExit(Entity* /*other*/) { armed_ = true; }

void SavePointC::Save() {
    if (transform_ != nullptr) {
        Model::Instance()->GetGlobalState().respawnPosition = transform_->position;
    }
    RunEvents(Interact_Event);
}

void SavePointC::Revive() { RunEvents(Revive_Event); }
