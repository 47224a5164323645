/*
 * Passes the level and door to RequestScene, then finishes in the same call.
 */
#include "events/LevelTransit.h"

#include "events/SceneRequest.h"

LevelTransit::LevelTransit() {
    AddField("Level", &Level, "Xml to switch to");
    AddField("Door_ID", &Door_ID, "");
}

void LevelTransit::Start() {
    RequestScene(Level, Door_ID);
    SetDone();
}
