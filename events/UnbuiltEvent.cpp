/*
 * Logs the kind's name with a no-effect message and finishes without using its parameters.
 */
#include "events/UnbuiltEvent.h"

#include "core/Model.h"

void UnbuiltEvent::Start() {
    Model::Instance()->GetLogger().Log(true, 2, std::string(EventName(GetType())),
                                       ": what it acts on is not part of the game yet; no effect.");
    SetDone();
}
