/*
 * Copies the player's facing to a mesh once, in Start. LookUp serves here because an ID that is
 * not found falls back to the owner without a log line.
 */
#include "events/FollowPlayerFacing.h"

#include "events/EventTargets.h"
#include "gameplay/PlayerC.h"
#include "render/MeshC.h"

FollowPlayerFacing::FollowPlayerFacing() { AddField("Object_ID", &Object_ID, ""); }

void FollowPlayerFacing::Start() {
    SetDone();
    Entity* target = LookUp(*this, Object_ID);
    MeshC* mesh = RequireComponent<MeshC>(*this, target != nullptr ? target : GetOwner());
    PlayerC* player = mesh != nullptr ? PlayerOf(*this) : nullptr;
    if (player == nullptr) {
        return;
    }
    const bool facingLeft = player->IsFlipped();
    // Mirrors only on a real turn: an offset x of 3 becomes -3, and a repeat with the same facing
    // leaves it there.
    if (mesh->IsFacingLeft() != facingLeft) {
        const Vector2D offset = mesh->GetOffset();
        mesh->SetOffset(Vector2D(-offset.x, offset.y));
    }
    mesh->SetFacingLeft(facingLeft);
}
