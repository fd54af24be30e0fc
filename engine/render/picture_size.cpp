#include "engine/render/picture_size.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"

namespace engine {

bool pngSizeFromHeader(const unsigned char* bytes, size_t count, int* width, int* height) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (count < 24 || !std::equal(signature, signature + 8, bytes) || std::string(bytes + 12, bytes + 16) != "IHDR")
    return false;
  auto be32 = [](const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
  };
  uint32_t w = be32(bytes + 16), h = be32(bytes + 20);
  if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return false;
  *width = int(w);
  *height = int(h);
  return true;
}

bool readPngSize(SDL_RWops* file, int* width, int* height) {
  unsigned char header[24];
  return SDL_RWread(file, header, sizeof header, 1) == 1 && pngSizeFromHeader(header, sizeof header, width, height);
}

bool pictureSizeAllowed(const std::string& path, int width, int height) {
  if (pictureFits(width, height)) return true;
  log("picture too large: %s is %dx%d, at most %d a side", path.c_str(), width, height, kMaxPictureSide);
  return false;
}

}  // namespace engine
