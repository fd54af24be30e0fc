/*
 * Loads sprite sheets into one map of frames by name and drops them again, by sheet or all
 * together. The map owns one reference to each frame, and each frame owns one to its texture. The
 * sheet removal depends on those counts: it compares a texture's references with the frames found
 * here to see whether anyone else uses it.
 */
#include "engine/assets/sprite_frame_cache.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/file_utils.h"
#include "engine/assets/sprite_sheet.h"
#include "engine/assets/texture_cache.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name)) {
  if (texture_) texture_->retain();
}
SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

bool parsePlistRect(const std::string& text, Rect* out) {
  float x, y, w, h;
  char tail;
  // sscanf counts only conversions, so a missing last brace would go unnoticed; reading it as a
  // fifth value makes it checkable. Text after that brace is ignored.
  if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } %c", &x, &y, &w, &h, &tail) != 5 || tail != '}')
    return false;
  for (float v : {x, y, w, h})
    if (!std::isfinite(v)) return false;  // sscanf reads "nan" and "inf" too
  if (w < 0 || h < 0) return false;
  *out = Rect(x, y, w, h);
  return true;
}

bool parsePlistSize(const std::string& text, Size* out) {
  float w, h;
  if (std::sscanf(text.c_str(), " { %f , %f }", &w, &h) != 2 || !std::isfinite(w) || !std::isfinite(h)) return false;
  *out = Size(w, h);
  return true;
}

// The sheet is found and parsed before its texture is asked for, so a missing or malformed sheet
// loads no picture. Both that and a texture that fails to load return 0 and leave the frames
// already here untouched.
int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
  std::string full = services().fileUtils.fullPathForFilename(plistPath);
  if (full.empty()) {
    log("missing sprite sheet: %s", plistPath.c_str());
    noteAssetProblem(AssetProblem::kMissing, plistPath);
    return 0;
  }
  bool read = false;
  std::string text = FileUtils::readFile(full, &read);
  SpriteSheet sheet;
  std::string why = "cannot be read";
  if (!read || !readSpriteSheet(text, &sheet, &why)) {
    log("malformed sprite sheet %s: %s", plistPath.c_str(), why.c_str());
    noteAssetProblem(AssetProblem::kMalformed, plistPath);
    return 0;
  }
  Texture* texture = services().textureCache.addImage(texturePath);
  if (!texture) return 0;
  int added = 0, skipped = sheet.malformed;
  for (auto& [name, rect] : sheet.frames) {
    // A frame must lie wholly in the picture: one reaching to x 260 in a picture 256 wide is
    // skipped, while the sheet's other frames are still added.
    bool inside = rect.maxX() <= float(texture->width()) && rect.maxY() <= float(texture->height()) &&
                  rect.minX() >= 0 && rect.minY() >= 0;
    if (!inside) {
      ++skipped;
      continue;
    }
    auto it = frames_.find(name);
    // A later frame takes over an existing name, from this sheet or another. Only the cache's
    // reference goes, so whoever retained the old frame keeps it.
    if (it != frames_.end()) it->second->release();
    frames_[name] = new SpriteFrame(texture, rect, name);
    ++added;
  }
  if (skipped) {
    log("malformed sprite sheet %s: %d frames skipped", plistPath.c_str(), skipped);
    noteAssetProblem(AssetProblem::kMalformed, plistPath);
  }
  return added;
}

// The frame is returned without a new reference: a caller that keeps it past a removal must retain
// it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrames() {
  for (auto& [name, frame] : frames_) frame->release();
  frames_.clear();
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::removeUnusedSheets(const std::unordered_set<std::string>& keep) {
  struct Sheet {
    int frames = 0;
    bool frameHeld = false;  // some frame is held outside this cache
  };
  std::unordered_map<Texture*, Sheet> sheets;
  for (auto& [name, frame] : frames_) {
    if (!frame->texture()) continue;
    Sheet& sheet = sheets[frame->texture()];
    ++sheet.frames;
    sheet.frameHeld = sheet.frameHeld || frame->referenceCount() > 1;
  }
  // A sheet goes whole: held by the texture cache and by its frames here, and by no one else.
  std::unordered_set<Texture*> unused;
  // For a sheet of 3 frames, a count of 4 is the texture cache's reference plus one per frame. A
  // fifth means that something else holds the texture, and the sheet stays.
  for (auto& [texture, sheet] : sheets)
    if (!keep.contains(texture->path()) && !sheet.frameHeld && texture->referenceCount() == 1 + sheet.frames)
      unused.insert(texture);
  // A second pass, because a sheet can be judged only after all its frames are counted. Frames
  // without a texture were not counted and so stay.
  for (auto it = frames_.begin(); it != frames_.end();) {
    if (!unused.contains(it->second->texture())) {
      ++it;
      continue;
    }
    it->second->release();
    it = frames_.erase(it);
  }
}

}  // namespace engine
