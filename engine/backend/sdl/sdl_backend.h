#pragma once
// The desktop backend: a resizable window drawn through SDL_Renderer, sound
// through SDL_mixer, mouse/touch/keys from SDL, and the real clock.
#include <memory>

#include "engine/app/backend.h"

namespace engine::sdl {

struct WindowOptions {
  // Over the whole display: the display's size becomes the frame.
  bool fullscreen = false;
};

// The window draws at the display's real pixels (high-DPI screens included):
// the frame the game gets is the window's size in pixels.
std::unique_ptr<Backend> makeSdlBackend(WindowOptions options = {});

}  // namespace engine::sdl
