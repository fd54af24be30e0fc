#pragma once
// Pictures in the frame's own pixel format (ARGB8888), so drawing them never
// converts pixels, and whether every pixel is opaque, so that drawing them
// fully opaque can copy instead of blend. Safe on any thread.
#include <string>

#include "engine/render/picture_size.h"

struct SDL_Surface;

namespace engine::sdl {

struct FramePixels {
  SDL_Surface* surface = nullptr;  // ARGB8888; the holder frees it
  bool opaque = false;             // every pixel's alpha is 255
  // Why there is no surface; for TooLarge, the size the header gives.
  PictureProblem problem = PictureProblem::None;
  int width = 0, height = 0;
  explicit operator bool() const { return surface != nullptr; }
};

// Decodes a PNG file, checked by its header first; empty with the problem
// otherwise. Logs nothing, so that it may run on any thread: the caller says
// what went wrong (logPictureProblem).
FramePixels decodePicture(const std::string& fullPath);
// Takes over `surface` (any format) and gives it in the frame's format.
FramePixels toFramePixels(SDL_Surface* surface);

}  // namespace engine::sdl
