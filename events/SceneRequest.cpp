/*
 * Checks a scene name and, if it is accepted, leaves the switch as three values in the global
 * state: the scene, the request flag and the door.
 */
#include "events/SceneRequest.h"

#include "core/GamePath.h"
#include "core/Model.h"

namespace {

// A single dot or slash turns the name into a path: "END" passes, "END.x" does not, and an empty
// name fails too.
bool IsSceneWord(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\.") == std::string::npos;
}

bool IsInsideSaveFile(const std::string& name) {
    // The folder tests need the resolved path; relative only receives the helper's output and is
    // not used further.
    const std::string path = ResolveGamePath(name);
    std::string relative;
    return IsInsideGameFolder(path) && RelativeToFolder(path, "SaveFile", relative);
}

} // namespace

bool RequestScene(const std::string& name, int door) {
    const bool word = IsSceneWord(name);
    if (!word && !IsInsideSaveFile(name)) {
        Model::Instance()->GetLogger().Log(true, 1, "Scene \"", name,
                                           "\" is not a scene of the game's SaveFile folder; not switching.");
        return false;
    }
    GlobalState& global = Model::Instance()->GetGlobalState();
    global.nextSceneFile = word ? name : ResolveGamePath(name);
    global.levelChangeRequested = true;
    global.doorId = door;
    return true;
}
