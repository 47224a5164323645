/*
 * Hands the wait's flag to the owner's line emitter and returns a callback that withdraws it
 * again; without an emitter the function returned is empty.
 */
#include "events/WaitForLineEmitter.h"

#include "render/LineEmitterC.h"
#include "world/Entity.h"

std::function<void()> WaitForLineEmitter::Watch(Entity& owner, bool* flag) {
    LineEmitterC* emitter = owner.GetComponent<LineEmitterC>();
    if (emitter == nullptr) {
        return nullptr;
    }
    emitter->SetWatcher(flag);
    return [emitter] { emitter->SetWatcher(nullptr); };
}
