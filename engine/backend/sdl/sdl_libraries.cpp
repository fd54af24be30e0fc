#include "engine/backend/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/backend/sdl/kept_blocks.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

// Pictures come and go with the screens. glibc would otherwise raise its
// mmap threshold after the first big free and keep every later picture's
// pixels in a heap it never gives back: a fixed threshold returns them,
// past the few that SDL's allocations keep for reuse (kept_blocks.h).
void returnFreedPicturesToTheSystem() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

bool ensureLibraries() {
  static const bool ok = [] {
    returnFreedPicturesToTheSystem();
    if (!keepLargeBlocksForSdl()) engine::log("SDL keeps no freed pictures for reuse: %s", SDL_GetError());
    bool good = true;
    if (SDL_Init(0) != 0) {
      engine::log("SDL could not start: %s", SDL_GetError());
      good = false;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
      engine::log("PNG decoding could not start: %s", IMG_GetError());
      good = false;
    }
    if (TTF_Init() != 0) {
      engine::log("text rendering could not start: %s", TTF_GetError());
      good = false;
    }
    return good;
  }();
  return ok;
}

}  // namespace engine::sdl
