#pragma once
// Pictures are checked by the size their header gives before they are
// decoded: a valid PNG of 12000x12000 would take well over a gigabyte.
#include <cstddef>
#include <string>

struct SDL_RWops;

namespace engine {

constexpr int kMaxPictureSide = 4096;

// The size in a PNG's first 24 bytes (signature and IHDR); false when the
// bytes are no PNG header or give a side of zero.
bool pngSizeFromHeader(const unsigned char* bytes, size_t count, int* width, int* height);
// The same, read from the next 24 bytes of `file` (left open, past them).
bool readPngSize(SDL_RWops* file, int* width, int* height);
constexpr bool pictureFits(int width, int height) { return width <= kMaxPictureSide && height <= kMaxPictureSide; }
// True when no side exceeds kMaxPictureSide; otherwise one log line.
bool pictureSizeAllowed(const std::string& path, int width, int height);

}  // namespace engine
