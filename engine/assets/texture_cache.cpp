#include "engine/assets/texture_cache.h"

#include "engine/assets/file_utils.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/render_device.h"

namespace engine {

TextureCache::~TextureCache() { removeAll(); }

Texture* TextureCache::addImage(const std::string& relativePath) {
  auto it = textures_.find(relativePath);
  if (it != textures_.end()) return it->second;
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
    if (textures_.contains(path) || missing_.contains(path)) continue;
    std::string full = services().fileUtils.fullPathForFilename(path);
    if (!full.empty()) fullPaths.push_back(std::move(full));
  }
  services().renderDevice.preparePictures(fullPaths);
}

int TextureCache::releaseUnused(const std::unordered_set<std::string>& keep) {
  int released = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    Texture* texture = it->second;
    if (texture->referenceCount() > 1 || keep.contains(it->first)) {
      ++it;
      continue;
    }
    services().renderDevice.releaseTexture(texture->id());
    texture->release();
    it = textures_.erase(it);
    ++released;
  }
  return released;
}

void TextureCache::removeAll() {
  for (auto& [path, texture] : textures_) {
    if (Services* s = servicesOrNull()) s->renderDevice.releaseTexture(texture->id());
    texture->release();
  }
  textures_.clear();
  missing_.clear();
}

}  // namespace engine
