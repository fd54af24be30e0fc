#include "engine/assets/texture_cache.h"

#include "engine/app/director.h"
#include "engine/core/log.h"

namespace engine {

TextureCache::~TextureCache() { removeAll(); }

Texture* TextureCache::addImage(const std::string& relativePath) {
  auto it = textures_.find(relativePath);
  if (it != textures_.end()) return it->second;
  if (missing_.count(relativePath)) return nullptr;
  auto& director = Director::getInstance();
  std::string full = director.getFileUtils().fullPathForFilename(relativePath);
  TextureInfo info;
  if (!full.empty()) info = director.getBackend().render().loadTexture(full);
  if (!info.ok()) {
    missing_.insert(relativePath);
    log("missing picture: %s", relativePath.c_str());
    return nullptr;
  }
  auto* texture = new Texture(info, relativePath);
  textures_[relativePath] = texture;
  return texture;
}

void TextureCache::removeAll() {
  for (auto& [path, texture] : textures_) {
    if (Director* d = Director::getInstanceOrNull()) d->getBackend().render().releaseTexture(texture->id());
    texture->release();
  }
  textures_.clear();
  missing_.clear();
}

}  // namespace engine
