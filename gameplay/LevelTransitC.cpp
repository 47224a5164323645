/*
 * Chooses which of a door's event lists to run on use, on use while disabled and on arrival, and
 * passes its number on through the global state.
 */
#include "gameplay/LevelTransitC.h"

#include "core/Model.h"
#include "gameplay/InteractableC.h"
#include "world/Entity.h"

LevelTransitC::LevelTransitC() {
    AddField("Door_ID", &Door_ID, "");
    AddField("Enabled", &Enabled, "");
    AddField("Event_List", &Event_List, "");
    AddField("Events_When_Disabled", &Events_When_Disabled, "");
    AddField("Spawn_Events", &Spawn_Events, "");
    AddFunction("Enable", &LevelTransitC::Enable);
}

LevelTransitC::~LevelTransitC() = default;

void LevelTransitC::Transit() {
    if (!Enabled) {
        RunEvents(Events_When_Disabled);
        return;
    }
    // A door without events leads nowhere, so the door number already in the global state stays as
    // it was.
    if (Event_List.empty()) {
        return;
    }
    RunEvents(Event_List);
    // Written after the list started, so the door's number wins over a switch event's.
    Model::Instance()->GetGlobalState().doorId = Door_ID;
}

void LevelTransitC::Arrive() { RunEvents(Spawn_Events); }

void LevelTransitC::Enable() {
    Enabled = true;
    if (InteractableC* interactable = GetOwner()->GetComponent<InteractableC>()) {
        interactable->Silence();
    }
}
