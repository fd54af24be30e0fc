#pragma once
// Named frames of sprite sheets, read from property-list files (the
// "frames" + "metadata" layout, format 2). A malformed sheet adds no frames
// and leaves one log line.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Texture;

class SpriteFrame : public Ref {
 public:
  SpriteFrame(Texture* texture, Rect rectInPixels, std::string name);
  ~SpriteFrame() override;
  Texture* texture() const { return texture_; }
  const Rect& rect() const { return rect_; }  // in the texture, origin at its top left
  const std::string& name() const { return name_; }

 private:
  Texture* texture_;
  Rect rect_;
  std::string name_;
};

class SpriteFrameCache {
 public:
  ~SpriteFrameCache();
  // Returns how many frames were added.
  int addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrames();
  // Removes the frames of every sheet whose texture nothing holds but this
  // cache's frames and the texture cache, except sheets whose texture path
  // is in `keep`; the texture cache can then let go of those textures.
  void removeUnusedSheets(const std::unordered_set<std::string>& keep);
  size_t size() const { return frames_.size(); }

 private:
  std::unordered_map<std::string, SpriteFrame*> frames_;
};

// Parses "{{x,y},{w,h}}" or "{w,h}"; false when the text is not of that shape.
bool parsePlistRect(const std::string& text, Rect* out);
bool parsePlistSize(const std::string& text, Size* out);

}  // namespace engine
