/*
 * Gives a window its name and display title, and registers its open flag when an editor is passed.
 */
#include "editor/GuiWindow.h"

#include "editor/Editor.h"

namespace {

// The name with its first "_" shown as a blank.
std::string TitleOf(std::string name) {
    const std::size_t underscore = name.find('_');
    if (underscore != std::string::npos) {
        name[underscore] = ' ';
    }
    return name;
}

} // namespace

// The title is made from name_, not from the moved-from parameter, which relies on name_ being
// declared before title_. "Game_Settings" registers under that name and shows as "Game Settings".
GuiWindow::GuiWindow(Editor* editor, std::string name) : name_(std::move(name)), title_(TitleOf(name_)) {
    if (editor != nullptr) {
        editor->RegisterWindowFlag(name_, &open);
    }
}

GuiWindow::GuiWindow(EntityList*, std::string name) : name_(std::move(name)), title_(TitleOf(name_)) {}

GuiWindow::~GuiWindow() = default;
