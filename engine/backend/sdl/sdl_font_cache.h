#pragma once
// Open TTF fonts, kept by path and point size; a font that cannot be opened
// is remembered too, so it costs one log line and no retries.
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace engine::sdl {

class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  // The font with lines centred when wrapped; nullptr if it cannot be opened.
  _TTF_Font* get(const std::string& path, int pointSize);

 private:
  std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
};

}  // namespace engine::sdl
