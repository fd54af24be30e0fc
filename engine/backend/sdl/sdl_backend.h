#pragma once
// The desktop backend: a resizable window drawn through SDL_Renderer, sound
// through SDL_mixer, mouse/touch/keys from SDL, and the real clock.
#include <memory>

#include "engine/app/backend.h"

namespace engine::sdl {

std::unique_ptr<Backend> makeSdlBackend();

}  // namespace engine::sdl
