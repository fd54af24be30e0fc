/*
 * Turns a PNG file, or a surface in another format, into an ARGB8888 surface with an opacity flag.
 * decodePicture checks the header, rewinds, decodes and hands the result to toFramePixels, which
 * owns what it is given and passes that ownership on in its result.
 */
#include "engine/backend/sdl/sdl_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/assets/asset_file.h"

namespace engine::sdl {
namespace {

// Reads 32-bit pixels, so the surface must be converted first. Rows are stepped by pitch, which
// may be more than four bytes times the width.
bool everyPixelOpaque(const SDL_Surface* s) {
  const Uint32 alpha = s->format->Amask;
  if (!alpha) return true;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & alpha) != alpha) return false;
  }
  return true;
}

}  // namespace

FramePixels toFramePixels(SDL_Surface* surface) {
  FramePixels unreadable;
  unreadable.problem = PictureProblem::Unreadable;
  if (!surface) return unreadable;
  SDL_Surface* frame = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    frame = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed whether or not the conversion worked: the source was handed over.
    SDL_FreeSurface(surface);
    if (!frame) return unreadable;
  }
  // Pictures without an alpha channel come out of the conversion opaque.
  return {frame, everyPixelOpaque(frame)};
}

FramePixels decodePicture(const std::string& fullPath) {
  FramePixels refused;
  SDL_RWops* file = openAsset(fullPath);
  refused.problem = checkPngHeader(file, &refused.width, &refused.height);
  if (refused.problem == PictureProblem::None && SDL_RWseek(file, 0, RW_SEEK_SET) != 0)
    refused.problem = PictureProblem::Unreadable;
  if (refused.problem != PictureProblem::None) {
    // The file may be null here, when it could not be opened.
    if (file) SDL_RWclose(file);
    return refused;
  }
  SDL_Surface* surface = IMG_LoadPNG_RW(file);  // the PNG decoder only, whatever the bytes say
  SDL_RWclose(file);
  if (surface && !pictureFits(surface->w, surface->h)) {  // an IHDR that lied: never kept
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  return toFramePixels(surface);
}

}  // namespace engine::sdl
