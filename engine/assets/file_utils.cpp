/*
 * Turns relative asset paths into full ones and tells which pictures a path names, keeping every
 * relative lookup's answer, misses included. Setting the root drops all answers and the picture
 * index, which is read from that root; setting the search paths drops only the answers. The
 * lookups are const but fill the mutable maps without a lock, so one object serves one thread at a
 * time.
 */
#include "engine/assets/file_utils.h"

#include "engine/assets/asset_file.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"

namespace engine {

void FileUtils::setAssetRoot(const std::string& root) {
  root_ = root;
  resolved_.clear();
  listed_.clear();
  index_ = {};
  indexRead_ = false;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_ = paths;
  resolved_.clear();
  listed_.clear();
  std::string joined;
  for (const auto& p : paths) joined += (joined.empty() ? "" : ",") + p;
  trace::emit("search.paths", joined);
}

bool FileUtils::isFile(const std::string& path) { return assetExists(path); }

namespace {
// An empty root means the platform's own asset place (Android's APK), where
// paths are relative: "2x/common/x.png", never "/2x/common/x.png".
std::string under(const std::string& root, const std::string& path) { return root.empty() ? path : root + "/" + path; }
}  // namespace

// With root "/a" and search path "2x", "common/x.png" is tried as "/a/2x/common/x.png", then
// "/a/common/x.png"; the first file found wins. An absolute path skips the search paths and the
// cache.
std::string FileUtils::fullPathForFilename(const std::string& relativePath) const {
  if (relativePath.empty()) return {};
  if (relativePath[0] == '/') return isFile(relativePath) ? relativePath : std::string();
  // An asset path never climbs out of the asset root.
  if (relativePath.find("..") != std::string::npos) return {};
  auto cached = resolved_.find(relativePath);
  if (cached != resolved_.end()) return cached->second;
  std::string found;
  for (const auto& dir : searchPaths_) {
    std::string inDir = dir;
    inDir += '/';
    inDir += relativePath;
    std::string candidate = under(root_, inDir);
    if (isFile(candidate)) {
      found = candidate;
      break;
    }
  }
  if (found.empty()) {
    std::string candidate = under(root_, relativePath);
    if (isFile(candidate)) found = candidate;
  }
  // A miss is kept as an empty string, so a file that appears later stays unfound until the root
  // or the search paths are set again.
  resolved_[relativePath] = found;
  return found;
}

std::vector<std::string> FileUtils::picturesUnder(const std::string& relativePath) const {
  if (relativePath.empty() || relativePath[0] == '/' || relativePath.find("..") != std::string::npos) return {};
  auto cached = listed_.find(relativePath);
  if (cached != listed_.end()) return cached->second;
  std::vector<std::string> found;
  if (const PictureIndex* index = pictureIndex()) {
    bool onePicture = relativePath.size() > 4 && relativePath.compare(relativePath.size() - 4, 4, ".png") == 0;
    std::vector<std::string> bases = searchPaths_;
    // The empty base is the asset root itself, tried last to match the order in
    // fullPathForFilename.
    bases.push_back("");
    for (const std::string& base : bases) {
      std::string prefix = base.empty() ? "" : base + "/";
      if (onePicture) {
        if (!index->has(prefix + relativePath)) continue;
        found.push_back(relativePath);
        break;
      }
      found = index->picturesUnder(prefix + relativePath);
      // The first base with a picture under the folder answers alone; folders of the same name in
      // different bases are not merged.
      if (found.empty()) continue;
      // With base "2x" the index gives "2x/common/a.png"; cutting off "2x/" leaves a relative path
      // that fullPathForFilename can resolve again.
      for (std::string& picture : found) picture.erase(0, prefix.size());
      break;
    }
  }
  listed_[relativePath] = found;
  return found;
}

const PictureIndex* FileUtils::pictureIndex() const {
  if (indexRead_) return index_.size() ? &index_ : nullptr;
  // Set before reading, so a missing or malformed index is tried and logged once per root, not at
  // each call.
  indexRead_ = true;
  std::string path = under(root_, PictureIndex::kFileName);
  std::string text, why;
  if (!readAsset(path, &text))
    log("no picture index %s: pictures load when shown, none ahead", path.c_str());
  else if (!index_.read(text, &why)) {
    log("malformed picture index %s (%s): pictures load when shown, none ahead", path.c_str(), why.c_str());
    noteAssetProblem(AssetProblem::kMalformed, path);
  }
  return index_.size() ? &index_ : nullptr;
}

// `ok` tells an empty file from a failed read, since both give an empty string.
std::string FileUtils::readFile(const std::string& path, bool* ok) {
  std::string bytes;
  bool read = readAsset(path, &bytes);
  if (ok) *ok = read;
  return bytes;
}

}  // namespace engine
