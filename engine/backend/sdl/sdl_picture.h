#pragma once
// Pictures in the frame's own pixel format (ARGB8888), so drawing them never
// converts pixels, and whether every pixel is opaque, so that drawing them
// fully opaque can copy instead of blend. Safe on any thread.
#include <string>

struct SDL_Surface;

namespace engine::sdl {

struct FramePixels {
  SDL_Surface* surface = nullptr;  // ARGB8888; the holder frees it
  bool opaque = false;             // every pixel's alpha is 255
  // Refused undecoded (or freed once decoded) for its size: width x height.
  bool tooLarge = false;
  int width = 0, height = 0;
  explicit operator bool() const { return surface != nullptr; }
};

// Decodes a picture file; empty when it cannot be read or is too large (a
// PNG is checked by its header before decoding). Logs nothing, so that it
// may run on any thread: the caller says what went wrong.
FramePixels decodePicture(const std::string& fullPath);
// Takes over `surface` (any format) and gives it in the frame's format.
FramePixels toFramePixels(SDL_Surface* surface);

}  // namespace engine::sdl
