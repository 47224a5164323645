/*
 * Lets a worker thread take up and dispose of a shared context; the surface is only borrowed and
 * stays with the window.
 */
#include "platform/SharedGlContext.h"

#include <SDL2/SDL.h>

bool SharedGlContext::MakeCurrent() {
    return context_ != nullptr && SDL_GL_MakeCurrent(static_cast<SDL_Window*>(surface_), context_) == 0;
}

void SharedGlContext::Delete() {
    if (context_ == nullptr) {
        return;
    }
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(surface_), nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}
