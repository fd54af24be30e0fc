#pragma once
// Pictures by relative path, loaded once through the backend. A missing
// picture gives null and one log line per path.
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
  Texture* addImage(const std::string& relativePath);
  void removeAll();
  size_t size() const { return textures_.size(); }
  bool contains(const std::string& relativePath) const { return textures_.contains(relativePath); }
  // Asks the device to decode these pictures ahead of time (those not loaded
  // yet); nothing else changes until they are asked for with addImage.
  void prepare(const std::vector<std::string>& relativePaths);
  // Lets go of every picture that nothing but this cache holds, except those
  // in `keep`. Returns how many went.
  int releaseUnused(const std::unordered_set<std::string>& keep);

 private:
  std::unordered_map<std::string, Texture*> textures_;
  std::unordered_set<std::string> missing_;
};

}  // namespace engine
