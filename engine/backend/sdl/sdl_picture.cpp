#include "engine/backend/sdl/sdl_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/asset_file.h"
#include "engine/render/picture_size.h"

namespace engine::sdl {
namespace {

bool everyPixelOpaque(const SDL_Surface* s) {
  const Uint32 alpha = s->format->Amask;
  if (!alpha) return true;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & alpha) != alpha) return false;
  }
  return true;
}

}  // namespace

FramePixels toFramePixels(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* frame = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    frame = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!frame) return {};
  }
  // Pictures without an alpha channel come out of the conversion opaque.
  return {frame, everyPixelOpaque(frame)};
}

FramePixels decodePicture(const std::string& fullPath) {
  FramePixels refused;
  refused.tooLarge = true;
  SDL_RWops* file = openAsset(fullPath);
  if (!file) return {};
  if (readPngSize(file, &refused.width, &refused.height) && !pictureFits(refused.width, refused.height)) {
    SDL_RWclose(file);
    return refused;
  }
  if (SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
    SDL_RWclose(file);
    return {};
  }
  SDL_Surface* surface = IMG_Load_RW(file, 1);            // closes the file, also on failure
  if (surface && !pictureFits(surface->w, surface->h)) {  // not a PNG
    refused.width = surface->w;
    refused.height = surface->h;
    SDL_FreeSurface(surface);
    return refused;
  }
  return toFramePixels(surface);
}

}  // namespace engine::sdl
