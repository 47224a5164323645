/*
 * Asks for the owner's current level again through RequestScene, after setting the respawn flag
 * and unloading all audio. A refused request or a missing level name finishes the event; an
 * accepted one leaves it running.
 */
#include "events/RestartLevel.h"

#include "core/Model.h"
#include "events/EventTargets.h"
#include "events/SceneRequest.h"
#include "world/EntityList.h"
#include "world/SceneLoader.h"

RestartLevel::RestartLevel() { AddField("Death", &Death, "If true, player spawns at previous checkpoint."); }

void RestartLevel::Start() {
    const EntityList* list = GetOwner() != nullptr ? GetOwner()->GetEntityList() : nullptr;
    if (list == nullptr || list->GetLevelName().empty()) {
        LogMissing(*this, "Level file");
        SetDone();
        return;
    }
    GlobalState& global = Model::Instance()->GetGlobalState();
    // With Death false the flag keeps the value it already had.
    if (Death) {
        global.respawn = true;
    }
    Model::Instance()->GetAudio().UnloadAll();
    if (SceneLoader* scene = SceneLoader::Current()) {
        ++scene->GetStatistics().restarted;
    }
    if (RequestScene(list->GetLevelName())) {
        global.restartMusic = true;
    } else {
        SetDone();
    }
}
