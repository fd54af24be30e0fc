#pragma once
// Resolves relative asset paths: first under each search path (folders
// relative to the asset root, in order), then under the asset root itself.
// An empty asset root gives relative paths: Android's APK assets.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/picture_index.h"

namespace engine {

class FileUtils {
 public:
  void setAssetRoot(const std::string& root);
  const std::string& getAssetRoot() const { return root_; }
  void setSearchPaths(const std::vector<std::string>& paths);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  // How large the pictures found first are against the full-size set (0.5
  // for the half-size one): effects drawn without pictures of their own, such
  // as particles, scale their sizes and travel by it.
  void setPictureScale(float scale) { pictureScale_ = scale > 0 ? scale : 1; }
  float getPictureScale() const { return pictureScale_; }
  // Empty when the file is nowhere.
  std::string fullPathForFilename(const std::string& relativePath) const;
  // The PNG pictures a relative path names, as the content's picture index
  // lists them: itself when it is one, else every picture under that folder
  // (in the first search path that has it), as relative paths in name order.
  // Empty when the index does not list it, or there is no good index (said
  // once in the log): then nothing is known ahead of its loading.
  std::vector<std::string> picturesUnder(const std::string& relativePath) const;
  // Where the store and the analytics log live.
  void setWritablePath(const std::string& dir) { writable_ = dir; }
  const std::string& getWritablePath() const { return writable_; }

  // Through SDL (engine/assets/asset_file.h), like every asset read.
  static bool isFile(const std::string& path);
  static std::string readFile(const std::string& path, bool* ok = nullptr);

 private:
  std::string root_;
  std::vector<std::string> searchPaths_;
  float pictureScale_ = 1;
  std::string writable_;
  mutable std::unordered_map<std::string, std::string> resolved_;
  mutable std::unordered_map<std::string, std::vector<std::string>> listed_;
  // Read from the asset root when first needed.
  const PictureIndex* pictureIndex() const;
  mutable PictureIndex index_;
  mutable bool indexRead_ = false;
};

}  // namespace engine
