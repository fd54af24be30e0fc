#include "engine/assets/file_utils.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/asset_file.h"
#include "engine/core/log.h"

namespace engine {

void FileUtils::setAssetRoot(const std::string& root) {
  root_ = root;
  resolved_.clear();
  listed_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_ = paths;
  resolved_.clear();
  listed_.clear();
  std::string joined;
  for (auto& p : paths) joined += (joined.empty() ? "" : ",") + p;
  trace::emit("search.paths", joined);
}

bool FileUtils::isFile(const std::string& path) { return assetExists(path); }

namespace {
// An empty root means the platform's own asset place (Android's APK), where
// paths are relative: "2x/common/x.png", never "/2x/common/x.png".
std::string under(const std::string& root, const std::string& path) { return root.empty() ? path : root + "/" + path; }
}  // namespace

std::string FileUtils::fullPathForFilename(const std::string& relativePath) const {
  if (relativePath.empty()) return {};
  if (relativePath[0] == '/') return isFile(relativePath) ? relativePath : std::string();
  // An asset path never climbs out of the asset root.
  if (relativePath.find("..") != std::string::npos) return {};
  auto cached = resolved_.find(relativePath);
  if (cached != resolved_.end()) return cached->second;
  std::string found;
  for (const auto& dir : searchPaths_) {
    std::string candidate = under(root_, dir + "/" + relativePath);
    if (isFile(candidate)) {
      found = candidate;
      break;
    }
  }
  if (found.empty()) {
    std::string candidate = under(root_, relativePath);
    if (isFile(candidate)) found = candidate;
  }
  resolved_[relativePath] = found;
  return found;
}

std::vector<std::string> FileUtils::picturesUnder(const std::string& relativePath) const {
  auto isPicture = [](const std::string& p) { return p.size() > 4 && p.compare(p.size() - 4, 4, ".png") == 0; };
  if (isPicture(relativePath)) return {relativePath};
  if (relativePath.empty() || relativePath[0] == '/' || relativePath.find("..") != std::string::npos) return {};
  auto cached = listed_.find(relativePath);
  if (cached != listed_.end()) return cached->second;
  std::vector<std::string> found;
  std::vector<std::string> bases;
  for (const auto& dir : searchPaths_) bases.push_back(root_ + "/" + dir);
  bases.push_back(root_);
  for (const std::string& base : bases) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(base) / relativePath;
    if (!std::filesystem::is_directory(folder, error)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
      if (it->is_regular_file(error) && isPicture(it->path().string()))
        found.push_back(std::filesystem::relative(it->path(), base, error).generic_string());
    break;
  }
  std::sort(found.begin(), found.end());
  listed_[relativePath] = found;
  return found;
}

std::string FileUtils::readFile(const std::string& path, bool* ok) {
  std::string bytes;
  bool read = readAsset(path, &bytes);
  if (ok) *ok = read;
  return bytes;
}

}  // namespace engine
