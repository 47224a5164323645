/*
 * Turns a button's configured name into a scene request and decides whether the event finishes or
 * stays pending.
 */
#include "events/ButtonEvent.h"

#include "events/SceneRequest.h"
#include "world/SceneKind.h"
#include "world/SceneLoader.h"

namespace {

// Menus that the running scene pushes over itself, and "RETURN", which pops the menu again.
bool PushesMenu(const std::string& name) {
    const SceneLoader* scene = SceneLoader::Current();
    switch (KindFromName(name, scene != nullptr ? scene->GetOwnKind() : SceneKind::None)) {
    case SceneKind::ConfirmMenu:
    case SceneKind::Settings:
    case SceneKind::HowToPlay:
    case SceneKind::Credits:
    case SceneKind::PauseMenu:
    case SceneKind::Return:
        return true;
    default:
        return false;
    }
}

} // namespace

ButtonEvent::ButtonEvent() {
    AddField("File_Directory_To_Load", &File_Directory_To_Load, "");
    AddField("Menus_All_In_Scene", &Menus_All_In_Scene, "");
}

void ButtonEvent::Start() {
    if (Menus_All_In_Scene) {
        SetDone();
        return;
    }
    std::string name = File_Directory_To_Load;
    // From "CM" on, the name is cut at the next hyphen: "CM_A-B" becomes "CM_A". Without a hyphen,
    // find returns npos and substr keeps the whole name.
    const std::size_t confirm = name.find("CM");
    if (confirm != std::string::npos) {
        name = name.substr(0, name.find('-', confirm));
    }
    // A refused request also finishes the event; PushesMenu is asked only after an accepted one.
    if (!RequestScene(name) || PushesMenu(name)) {
        SetDone();
    }
}
