/*
 * Sets the active flag of the spaces listed in Spaces, and with Inverse_Others gives unlisted ones
 * the opposite value. Listed spaces are collected first and written at the end, with visible set
 * alongside active; the others only have active changed.
 */
#include "events/ToggleSpace.h"

#include <algorithm>

#include "core/Model.h"
#include "world/SceneLoader.h"
#include "world/Space.h"

ToggleSpace::ToggleSpace() {
    AddField("Active", &Active, "");
    AddField("Inverse_Others", &Inverse_Others, "Whether to set all other scenes to !Active.");
    AddField("Spaces", &Spaces, "Spaces that will be set to the Active boolean.");
}

void ToggleSpace::Start() {
    SetDone();
    SceneLoader* scene = SceneLoader::Current();
    if (scene == nullptr) {
        Model::Instance()->GetLogger().Log(true, 4, "Current scene is not found!");
        return;
    }
    const auto named = [this](const Space& space) {
        return std::find(Spaces.begin(), Spaces.end(), space.name) != Spaces.end();
    };
    std::vector<Space*> selected;
    Space& main = scene->GetMainSpace();
    // When the main space is listed, the loop over the other spaces is skipped and only the main
    // space changes.
    if (named(main)) {
        selected.push_back(&main);
    } else {
        if (Inverse_Others) {
            main.active = !Active;
        }
        // The walk ends at the first index for which GetSpace gives null.
        for (std::size_t i = 1; Space* space = scene->GetSpace(i); ++i) {
            if (named(*space)) {
                selected.push_back(space);
            } else if (Inverse_Others) {
                space->active = !Active;
            }
        }
    }
    for (Space* space : selected) {
        space->active = Active;
        space->visible = Active;
    }
}
