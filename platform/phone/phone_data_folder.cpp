// Where the phone keeps the store and the analytics log: the app's private
// internal storage on Android. Other builds of the phone's library (the
// desktop's, for tests) use SDL's per-user folder.
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <SDL_system.h>

#include "engine/core/log.h"
#include "platform/phone/phone_services.h"

namespace platform {

std::string phoneDataFolder() {
#ifdef __ANDROID__
  const char* internal = SDL_AndroidGetInternalStoragePath();
  if (internal) return internal;
  engine::log("no internal storage: %s", SDL_GetError());
  return {};
#else
  char* folder = SDL_GetPrefPath("Tovelark", "tovelark");
  if (!folder) {
    engine::log("no data folder: %s", SDL_GetError());
    return {};
  }
  std::string path(folder);
  SDL_free(folder);
  if (!path.empty() && path.back() == '/') path.pop_back();
  return path;
#endif
}

}  // namespace platform
