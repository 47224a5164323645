#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/MusicCrossFade.h"
#include "core/SavedState.h"
#include "core/Vector2D.h"

struct GlobalVariableEntry {
    std::string name;
    float value = 0.0f;
};

// What the engine keeps across scene switches.
class GlobalState {
public:
    static constexpr float kNoRespawn = 999.0f;

    // Appends a record: a variable set again keeps its first value until the list is cleared.
    void SetGlobalVariable(const std::string& name, float value);
    // The value of the first record of the name; 0 when it was never set.
    float GetGlobalVariable(const std::string& name) const;
    const std::vector<GlobalVariableEntry>& GetGlobalVariables() const { return globalVariables_; }
    void ClearGlobalVariables() { globalVariables_.clear(); }

    // Saved component values of one level (created when missing).
    LevelSavedState& LevelValues(const std::string& levelFile) { return savedValues_[levelFile]; }
    // Empties every entity's values of a level, keeping the entries.
    void ClearLevelValues(const std::string& levelFile);
    void ClearAllSavedValues() { savedValues_.clear(); }
    const SavedStateMap& GetSavedValues() const { return savedValues_; }

    // One frame of a pending music cross-fade; runs only while switching is allowed and
    // clears that permission when the fade ends.
    void StepCrossFade(float dt, MusicOutput* output, std::string_view missing);

    std::string nextSceneFile;
    // The scene to go back to when the next one does not load: empty for the main menu, else the
    // level file; nothing until a scene has loaded.
    std::optional<std::string> lastLoadedScene;
    std::string editorLevelPath;
    std::string exitRequest;
    MusicCrossFade crossFade;
    int doorId = -1;
    bool levelChangeRequested = false;
    bool respawn = false;
    bool restartMusic = false;
    bool switchingAllowed = false;
    Vector2D respawnPosition{kNoRespawn, kNoRespawn};

private:
    std::vector<GlobalVariableEntry> globalVariables_;
    SavedStateMap savedValues_;
};
