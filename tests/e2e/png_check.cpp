// Reads screenshots for the window test:
//   png_check FILE       prints "WIDTH HEIGHT COLOURS" (distinct colours)
//   png_check FILE FILE  prints how many pixels differ (sizes must match)
// An unreadable file or a size mismatch: one line on standard error, exit 1.
#define SDL_MAIN_HANDLED  // a plain main, no SDL start-up needed
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace {

// As 32-bit ARGB, whatever the PNG's own layout.
SDL_Surface* load(const char* path) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) {
    std::fprintf(stderr, "png_check: cannot read %s: %s\n", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb) std::fprintf(stderr, "png_check: cannot convert %s: %s\n", path, SDL_GetError());
  return argb;
}

Uint32 pixel(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

int describe(const char* path) {
  SDL_Surface* s = load(path);
  if (!s) return 1;
  std::unordered_set<Uint32> colours;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) colours.insert(pixel(s, x, y));
  std::printf("%d %d %zu\n", s->w, s->h, colours.size());
  SDL_FreeSurface(s);
  return 0;
}

int compare(const char* a, const char* b) {
  SDL_Surface* first = load(a);
  SDL_Surface* second = first ? load(b) : nullptr;
  int status = 1;
  if (first && second) {
    if (first->w != second->w || first->h != second->h) {
      std::fprintf(stderr, "png_check: %s is %dx%d, %s is %dx%d\n", a, first->w, first->h, b, second->w, second->h);
    } else {
      long differing = 0;
      for (int y = 0; y < first->h; ++y)
        for (int x = 0; x < first->w; ++x) differing += pixel(first, x, y) != pixel(second, x, y);
      std::printf("%ld\n", differing);
      status = 0;
    }
  }
  SDL_FreeSurface(first);
  SDL_FreeSurface(second);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return describe(argv[1]);
  if (argc == 3) return compare(argv[1], argv[2]);
  std::fprintf(stderr, "usage: png_check FILE | png_check FILE FILE\n");
  return 2;
}
