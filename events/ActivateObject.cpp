/*
 * Finishes at once and activates the EventObject found on the entity that Object_ID names, if
 * there is one.
 */
#include "events/ActivateObject.h"

#include "events/EventObject.h"
#include "events/EventTargets.h"

ActivateObject::ActivateObject() { AddField("Object_ID", &Object_ID, ""); }

void ActivateObject::Start() {
    SetDone();
    if (EventObject* trigger = RequireComponent<EventObject>(*this, FindTarget(*this, Object_ID))) {
        trigger->Activate();
    }
}
