/*
 * Opens a font on the first request for its path and size, then answers from the map; each size of
 * one file is a separate open font, closed with the cache.
 */
#include "engine/backend/sdl/sdl_font_cache.h"

#include <SDL_ttf.h>

#include "engine/assets/asset_file.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"

namespace engine::sdl {

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::get(const std::string& path, int pointSize) {
  auto key = std::make_pair(path, pointSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // The font stays open and reads from its file as it needs glyphs.
  SDL_RWops* file = openAsset(path);
  TTF_Font* font = file ? TTF_OpenFontRW(file, 1, pointSize) : nullptr;
  if (font)
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  else {
    engine::log(file ? "unreadable font: %s" : "missing font: %s", path.c_str());
    engine::noteAssetProblem(file ? engine::AssetProblem::kUnreadable : engine::AssetProblem::kMissing, path);
  }
  // Stored even when null, which is what stops a failed font from being tried and logged again.
  fonts_.emplace(std::move(key), font);
  return font;
}

}  // namespace engine::sdl
