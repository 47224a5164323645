/*
 * Serves values that outlive a scene: variables are searched from the oldest record on, saved
 * values are emptied in place, and a finished music fade withdraws its own permission, so later
 * calls return at once.
 */
#include "core/GlobalState.h"

void GlobalState::SetGlobalVariable(const std::string& name, float value) { globalVariables_.push_back({name, value}); }

float GlobalState::GetGlobalVariable(const std::string& name) const {
    for (const GlobalVariableEntry& entry : globalVariables_) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return 0.0f;
}

void GlobalState::ClearLevelValues(const std::string& levelFile) {
    for (auto& [id, values] : savedValues_[levelFile]) {
        values.Clear();
    }
}

void GlobalState::StepCrossFade(float dt, MusicOutput* output, std::string_view missing) {
    if (!switchingAllowed) {
        return;
    }
    if (crossFade.Step(dt, output, missing)) {
        switchingAllowed = false;
    }
}
