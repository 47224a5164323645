/*
 * Spawns a marker entity through the sibling creator, places it over the owner's mesh and starts
 * its interact list with the wanted duration. The marker is tracked by handle, so it may be
 * destroyed from elsewhere. Update notices that and clears the showing flag, which therefore can
 * stay true until the next Update.
 */
#include "gameplay/AlertC.h"

#include "events/EventObject.h"
#include "events/Wait.h"
#include "gameplay/CreatorC.h"
#include "render/MeshC.h"
#include "world/Entity.h"

namespace {

// The first wait of the list gets the duration in its member and its saved copy, which is what
// the queue's copy of it reads.
void SetFirstWait(EventList& events, float duration) {
    for (const std::unique_ptr<Event>& event : events) {
        if (event != nullptr && event->GetType() == EventTypes::Wait) {
            Wait& wait = static_cast<Wait&>(*event);
            wait.Duration = duration;
            FindFieldOf(wait.GetFields().floats, wait.Duration)->cache = duration;
            return;
        }
    }
}

} // namespace

AlertC::AlertC() {
    AddField("Alert_Prefab_Number", &Alert_Prefab_Number, "");
    AddField("Alert_Duration", &Alert_Duration, "");
    AddField("Alert_Size", &Alert_Size, "");
    AddField("Alert_Offset", &Alert_Offset, "");
    AddLink(&creator_, true);
}

AlertC::~AlertC() = default;

void AlertC::Update(float /*dt*/) {
    if (alert_.Get() == nullptr) {
        // The marker's entity is gone, for example destroyed by its own events, so the stale
        // handle is dropped too.
        alert_ = EntityHandle();
        showing_ = false;
    }
}

void AlertC::ShowAlert() {
    if (creator_ == nullptr) {
        return;
    }
    Entity* marker = creator_->CreateObject(Alert_Prefab_Number);
    if (marker == nullptr) {
        return;
    }
    // The handle follows the newest marker, so RemoveAlert does not reach one spawned earlier.
    alert_ = marker->Handle();
    showing_ = true;
    StartMarker(*marker);
}

void AlertC::StartMarker(Entity& marker) const {
    const MeshC* ownMesh = GetOwner()->GetComponent<MeshC>();
    MeshC* mesh = marker.GetComponent<MeshC>();
    if (ownMesh != nullptr && mesh != nullptr) {
        const Vector2D scale = ownMesh->GetMesh().GetScale();
        const Vector2D position = ownMesh->GetMesh().GetPosition();
        mesh->SetOffset(Alert_Offset);
        mesh->GetMesh().SetScale(Alert_Size);
        // Raised by the owner's full height: with scale.y = 2 the marker's mesh sits two tile
        // heights above the owner's mesh position.
        mesh->GetMesh().SetPosition(Vector2D(position.x, position.y + scale.y * Mesh::TileHeight));
    }
    if (EventObject* trigger = marker.GetComponent<EventObject>()) {
        // The duration has to be written before Interact() starts the list, because the queued
        // copy takes it from the saved value.
        SetFirstWait(trigger->InteractEvent, Alert_Duration);
        trigger->InteractEnabled = true;
        trigger->Interact();
    }
}

void AlertC::RemoveAlert() {
    if (Entity* marker = alert_.Get()) {
        marker->Destroy();
    }
    alert_ = EntityHandle();
    showing_ = false;
}
