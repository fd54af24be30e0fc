/*
 * Keeps one reference to each loaded texture and moves it between two maps: in use, and queued to
 * go. releaseUnused queues, addImage or `keep` brings a texture back, and letGoSome frees a few at
 * a time. A path is in at most one of the two maps and the missing set. Pictures decoded ahead are
 * tracked apart, by full path.
 */
#include "engine/assets/texture_cache.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/file_utils.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

void freeTexture(Texture* texture) {
  // The device goes first, as the id is read from the texture, which the release below may
  // destroy. Without services only the reference is dropped.
  if (Services* s = servicesOrNull()) s->renderDevice.releaseTexture(texture->id());
  texture->release();
}

}  // namespace

TextureCache::~TextureCache() { removeAll(); }

Texture* TextureCache::addImage(const std::string& relativePath) {
  auto it = textures_.find(relativePath);
  if (it != textures_.end()) return it->second;
  if (auto queued = unused_.find(relativePath); queued != unused_.end()) {
    Texture* texture = queued->second;
    unused_.erase(queued);
    textures_[relativePath] = texture;
    return texture;
  }
  // A path that failed once is not tried again until removeAll forgets it.
  if (missing_.contains(relativePath)) return nullptr;
  std::string full = services().fileUtils.fullPathForFilename(relativePath);
  TextureInfo info;
  if (!full.empty()) info = services().renderDevice.loadTexture(full);
  if (!info.ok()) {
    missing_.insert(relativePath);
    if (full.empty()) {  // otherwise the device said why
      log("missing picture: %s", relativePath.c_str());
      noteAssetProblem(AssetProblem::kMissing, relativePath);
    }
    return nullptr;
  }
  auto* texture = new Texture(info, relativePath);
  textures_[relativePath] = texture;
  return texture;
}

void TextureCache::prepare(const std::vector<std::string>& relativePaths) {
  std::vector<std::string> fullPaths;
  for (const std::string& path : relativePaths) {
    if (textures_.contains(path) || unused_.contains(path) || missing_.contains(path)) continue;
    std::string full = services().fileUtils.fullPathForFilename(path);
    if (!full.empty()) fullPaths.push_back(std::move(full));
  }
  const std::unordered_set<std::string> asked(fullPaths.begin(), fullPaths.end());
  // After asking for a and b, then b and c, the leftovers hold a and the device is handed b, c, a.
  // Paths asked for again are taken out of the leftovers here, so none is handed over twice.
  std::erase_if(notAskedAhead_, [&](const std::string& path) { return asked.contains(path); });
  for (std::string& path : askedAhead_)
    if (!asked.contains(path)) notAskedAhead_.push_back(std::move(path));
  askedAhead_ = std::move(fullPaths);
  askDeviceAhead();
}

void TextureCache::askDeviceAhead() {
  std::vector<std::string> all = askedAhead_;
  all.insert(all.end(), notAskedAhead_.begin(), notAskedAhead_.end());
  services().renderDevice.preparePictures(all);
}

// A count of 1 is the cache's own reference. Sprite frames hold their textures too, so
// SpriteFrameCache::removeUnusedSheets has to run first for a sheet's texture to be queued.
int TextureCache::releaseUnused(const std::unordered_set<std::string>& keep) {
  for (auto it = unused_.begin(); it != unused_.end();) {
    if (!keep.contains(it->first)) {
      ++it;
      continue;
    }
    // Only the pointer moves; the cache's single reference goes with it, so nothing is retained or
    // released.
    textures_.insert(*it);
    it = unused_.erase(it);
  }
  int queued = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second->referenceCount() > 1 || keep.contains(it->first)) {
      ++it;
      continue;
    }
    unused_.insert(*it);
    it = textures_.erase(it);
    ++queued;
  }
  return queued;
}

// The clock is read after each step, so even a budget of 0 frees one item. Queued textures go
// before pictures decoded ahead.
void TextureCache::letGoSome(double budgetSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
  do {
    if (!unused_.empty()) {
      auto it = unused_.begin();
      freeTexture(it->second);
      unused_.erase(it);
    } else if (!notAskedAhead_.empty()) {
      // Handing over the list with one path fewer makes the device drop just that picture.
      notAskedAhead_.pop_back();
      askDeviceAhead();
    } else {
      return;
    }
  } while (Clock::now() < end);
}

// Frees textures even when others still hold them: the object lives on with its holder, but its
// picture on the device is released.
void TextureCache::removeAll() {
  for (auto& [path, texture] : textures_) freeTexture(texture);
  for (auto& [path, texture] : unused_) freeTexture(texture);
  textures_.clear();
  unused_.clear();
  missing_.clear();
}

}  // namespace engine
