#include "core/GlobalState.h"

#include <cmath>
#include <limits>

void GlobalState::SetGlobalVariable(const std::string& name, int value) {
    for (GlobalVariableEntry& entry : globalVariables_) {
        if (entry.name == name) {
            entry.value = value;
            return;
        }
    }
    globalVariables_.push_back({name, value});
}

int GlobalState::GetGlobalVariable(const std::string& name) const {
    for (const GlobalVariableEntry& entry : globalVariables_) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return 0;
}

int GlobalState::ToGlobalValue(float eventValue) {
    if (std::isnan(eventValue)) {
        return 0;
    }
    const double rounded = std::round(static_cast<double>(eventValue));
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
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
