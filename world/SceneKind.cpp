/*
 * Sorts scene names into kinds and gives each kind a text. KindFromName tests the command words
 * first, then the file name without folder and extension, and treats whatever is left as a level.
 */
#include "world/SceneKind.h"

namespace {

// "SaveFile/MainMenu.xml" becomes "MainMenu". Both slash styles count, and a name that is just
// ".xml" stays whole.
std::string BaseName(const std::string& name) {
    const std::size_t slash = name.find_last_of("/\\");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::string extension = ".xml";
    if (base.size() > extension.size() && base.compare(base.size() - extension.size(), extension.size(), extension) == 0) {
        base.resize(base.size() - extension.size());
    }
    return base;
}

} // namespace

SceneKind KindFromName(const std::string& name, SceneKind current) {
    // The command words are compared with the whole name, so "SaveFile/END.xml" is an ordinary
    // level. Matching is case-sensitive throughout.
    if (name == "END") {
        return SceneKind::End;
    }
    if (name == "RESTART") {
        return SceneKind::Restart;
    }
    if (name == "RETURN") {
        return SceneKind::Return;
    }
    const std::string base = BaseName(name);
    if (base == "CM" || base == "ConfirmMenu") {
        return SceneKind::ConfirmMenu;
    }
    if (base == "HowToPlay") {
        return SceneKind::HowToPlay;
    }
    if (base == "MainMenu") {
        // The one result that depends on the current kind: the main menu reached from the confirm
        // menu is told apart.
        return current == SceneKind::ConfirmMenu ? SceneKind::MainMenuFromConfirm : SceneKind::MainMenu;
    }
    if (base == "Settings") {
        return SceneKind::Settings;
    }
    if (base == "Credits" || base == "CreditsMenu") {
        return SceneKind::Credits;
    }
    if (base == "PauseMenu") {
        return SceneKind::PauseMenu;
    }
    return SceneKind::InGame;
}

std::string SceneKindName(SceneKind kind) {
    switch (kind) {
    case SceneKind::MainMenu:
        return "MAIN MENU scene";
    case SceneKind::PauseMenu:
        return "PAUSE MENU scene";
    case SceneKind::ConfirmMenu:
        return "CONFIRM MENU scene";
    case SceneKind::HowToPlay:
        return "HOW TO PLAY scene";
    case SceneKind::Credits:
        return "CREDITS MENU scene";
    case SceneKind::InGame:
        return "IN-GAME scene";
    case SceneKind::Hud:
        return "HUD scene";
    // Kinds without a case of their own, such as End, Restart and Return, end up here.
    default:
        return "UNKNOWN scene";
    }
}
