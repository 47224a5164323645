/*
 * Shows a warning box, or prints the text to standard error if SDL cannot.
 */
#include "platform/WarningMessage.h"

#include <SDL2/SDL.h>

#include <iostream>

void ShowWarningMessage(const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "", text.c_str(), nullptr) != 0) {
        std::cerr << "Warning: " << text << std::endl;
    }
}
