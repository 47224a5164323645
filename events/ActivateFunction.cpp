/*
 * Invokes the configured function once on the resolved target.
 */
#include "events/ActivateFunction.h"

#include "events/EventTargets.h"

ActivateFunction::ActivateFunction() {
    AddField("Object_ID", &Object_ID, "If ID is empty, the target is itself.");
    AddField("Function", &Function, "");
}

ActivateFunction::~ActivateFunction() = default;

void ActivateFunction::Start() {
    // Set before the checks, so a missing function or target still finishes the event.
    SetDone();
    if (Function == nullptr) {
        LogMissing(*this, "Function");
        return;
    }
    if (Entity* target = OwnerOrTarget(*this, Object_ID)) {
        Function->Invoke(target);
    }
}
