// The built asset tree as the content checks read it: picture sizes from the PNG header,
// sprite sheets from their property lists, pixels through SDL_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace content {

namespace fs = std::filesystem;

inline const fs::path kRoot = TOVELARK_ASSET_DIR;

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size& o) const { return w == o.w && h == o.h; }
};

inline std::ostream& operator<<(std::ostream& os, const Size& s) { return os << s.w << "x" << s.h; }

std::optional<Size> pngSize(const fs::path& p);

struct Rect {
  int x, y, w, h;
};

struct Sheet {
  std::map<std::string, Rect> frames;
  std::string texture;
  Size size;
};

// Reads an Apple property list "format 2" sheet; nullopt (with a message) when it does not parse.
std::optional<Sheet> loadSheet(const fs::path& p, std::string* why);

// A picture's pixels as RGBA bytes, row by row; empty when it cannot be read.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  uint8_t alpha(int x, int y) const { return rgba[(size_t(y) * w + x) * 4 + 3]; }
};
Pixels loadPixels(const fs::path& p);

}  // namespace content
