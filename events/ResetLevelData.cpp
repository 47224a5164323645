/*
 * Clears two stores in the Model's global state and finishes in Start.
 */
#include "events/ResetLevelData.h"

#include "core/Model.h"

void ResetLevelData::Start() {
    GlobalState& global = Model::Instance()->GetGlobalState();
    global.ClearAllSavedValues();
    global.ClearGlobalVariables();
    SetDone();
}
