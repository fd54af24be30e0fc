#pragma once
// Pictures by relative path, loaded once through the backend. A missing
// picture gives null and one log line per path.
//
// Pictures no longer wanted are not freed all at once: a screen's textures
// and the ones made ahead for its neighbours are tens of megabytes, and
// freeing them takes the main thread several milliseconds, so the frame that
// enters the next screen would pay for it. They queue instead, and
// `letGoSome` frees them a few each frame.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/render_device.h"

namespace engine {

class Texture : public Ref {
 public:
  Texture(TextureInfo info, std::string path) : info_(info), path_(std::move(path)) {}
  TextureId id() const { return info_.id; }
  int width() const { return info_.width; }
  int height() const { return info_.height; }
  Size size() const { return Size(float(info_.width), float(info_.height)); }
  const std::string& path() const { return path_; }  // as asked for, relative

 private:
  TextureInfo info_;
  std::string path_;
};

class TextureCache {
 public:
  ~TextureCache();
  // A picture queued to go that is asked for again stays, the same texture.
  Texture* addImage(const std::string& relativePath);
  // Frees every picture now, the queued ones too (the end of a session).
  void removeAll();
  size_t size() const { return textures_.size(); }
  // Loaded and not queued to go.
  bool contains(const std::string& relativePath) const { return textures_.contains(relativePath); }
  // Asks the device to decode these pictures ahead of time (those not loaded
  // yet); nothing else changes until they are asked for with addImage. What
  // was asked for before and is not now is let go of by `letGoSome`.
  void prepare(const std::vector<std::string>& relativePaths);
  // Queues every picture that nothing but this cache holds, except those in
  // `keep` (queued ones in `keep` stay after all). Returns how many were queued.
  int releaseUnused(const std::unordered_set<std::string>& keep);
  // Frees queued pictures, and has the device let go of those decoded ahead
  // that are no longer asked for, until `budgetSeconds` of the calling
  // thread's time are spent; at least one, so that the queue always drains.
  void letGoSome(double budgetSeconds);
  // Pictures, loaded or decoded ahead, still waiting in the queue.
  size_t waitingToGo() const { return unused_.size() + notAskedAhead_.size(); }

 private:
  void askDeviceAhead();

  std::unordered_map<std::string, Texture*> textures_;
  std::unordered_set<std::string> missing_;
  std::unordered_map<std::string, Texture*> unused_;  // queued to go, by relative path
  // Full paths last handed to the device, and those handed before that it
  // may still hold: these are handed again, after the others, until they go,
  // since the device frees at once whatever a new list leaves out.
  std::vector<std::string> askedAhead_;
  std::vector<std::string> notAskedAhead_;
};

}  // namespace engine
