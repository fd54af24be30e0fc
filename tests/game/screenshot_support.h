#pragma once
// The frame as the player sees it, read back from a screenshot of the
// running game, and simple measures of its pixels.
#include <SDL_image.h>

#include <functional>
#include <memory>
#include <string>

#include "runner/game_session.h"

struct Frame {
  int width, height;
};
// One frame size from each row of the display table.
inline constexpr Frame kDisplayRows[] = {{2560, 1440}, {2048, 1536}, {1920, 1080}, {1024, 600},
                                         {1280, 720},  {960, 480},   {800, 480}};

using Screenshot = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The current frame as ARGB8888; null when none could be taken. `scratch`
// is a file the picture passes through.
inline Screenshot takeScreenshot(GameSession& game, const std::string& scratch) {
  Screenshot none(nullptr, SDL_FreeSurface);
  if (!game.screenshot(scratch)) return none;
  SDL_Surface* raw = IMG_Load(scratch.c_str());
  if (!raw) return none;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return Screenshot(argb, SDL_FreeSurface);
}

inline Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// The share of pixels in the rectangle [x0, x1) x [y0, y1) for which `counts`
// holds, given a pixel's red, green and blue.
inline float shareOf(const SDL_Surface* s, int x0, int y0, int x1, int y1,
                     const std::function<bool(int, int, int)>& counts) {
  int hits = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all) {
      Uint32 argb = pixelAt(s, x, y);
      hits += counts(int((argb >> 16) & 0xff), int((argb >> 8) & 0xff), int(argb & 0xff));
    }
  return all ? float(hits) / float(all) : 0;
}
