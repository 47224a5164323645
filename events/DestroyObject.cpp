/*
 * Finishes within Start, so an unknown ID only logs a line and destroys nothing.
 */
#include "events/DestroyObject.h"

#include "events/EventTargets.h"

DestroyObject::DestroyObject() { AddField("Object_ID", &Object_ID, "If ID is empty, the target is itself."); }

void DestroyObject::Start() {
    SetDone();
    if (Entity* target = OwnerOrTarget(*this, Object_ID)) {
        target->Destroy();
    }
}
