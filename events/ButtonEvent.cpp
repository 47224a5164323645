#include "events/ButtonEvent.h"

#include "events/SceneRequest.h"

namespace {

std::string BaseName(const std::string& name) {
    const std::size_t slash = name.find_last_of("/\\");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::string extension = ".xml";
    if (base.size() > extension.size() && base.compare(base.size() - extension.size(), extension.size(), extension) == 0) {
        base.resize(base.size() - extension.size());
    }
    return base;
}

// Menus that the scene pushes over the running one ("RETURN" pops the menu again).
bool PushesMenu(const std::string& name) {
    const std::string base = BaseName(name);
    for (const char* menu : {"CM", "ConfirmMenu", "Settings", "HowToPlay", "Credits", "CreditsMenu", "PauseMenu"}) {
        if (base == menu) {
            return true;
        }
    }
    return name == "RETURN";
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
    const std::size_t confirm = name.find("CM");
    if (confirm != std::string::npos) {
        name = name.substr(0, name.find('-', confirm));
    }
    if (!RequestScene(name) || PushesMenu(name)) {
        SetDone();
    }
}
