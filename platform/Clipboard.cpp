/*
 * Exchanges text with SDL's clipboard, copying SDL's string before freeing it; null becomes empty.
 */
#include "platform/Clipboard.h"

#include <SDL2/SDL.h>

std::string GetClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

void SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }
