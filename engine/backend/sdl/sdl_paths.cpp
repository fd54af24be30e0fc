/*
 * Asks SDL for the program's folder and frees SDL's buffer once it is copied.
 */
#include "engine/backend/sdl/sdl_paths.h"

#include <SDL.h>

namespace engine::sdl {

std::string executableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string folder = base;
  SDL_free(base);
  return folder;
}

}  // namespace engine::sdl
