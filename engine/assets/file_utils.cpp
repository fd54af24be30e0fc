#include "engine/assets/file_utils.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "engine/core/log.h"

namespace engine {

void FileUtils::setAssetRoot(const std::string& root) {
  root_ = root;
  resolved_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_ = paths;
  resolved_.clear();
  std::string joined;
  for (auto& p : paths) joined += (joined.empty() ? "" : ",") + p;
  trace::emit("search.paths", joined);
}

bool FileUtils::isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileUtils::fullPathForFilename(const std::string& relativePath) const {
  if (relativePath.empty()) return {};
  if (relativePath[0] == '/') return isFile(relativePath) ? relativePath : std::string();
  // An asset path never climbs out of the asset root.
  if (relativePath.find("..") != std::string::npos) return {};
  auto cached = resolved_.find(relativePath);
  if (cached != resolved_.end()) return cached->second;
  std::string found;
  for (const auto& dir : searchPaths_) {
    std::string candidate = root_ + "/" + dir + "/" + relativePath;
    if (isFile(candidate)) {
      found = candidate;
      break;
    }
  }
  if (found.empty()) {
    std::string candidate = root_ + "/" + relativePath;
    if (isFile(candidate)) found = candidate;
  }
  resolved_[relativePath] = found;
  return found;
}

std::string FileUtils::readFile(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  if (ok) *ok = static_cast<bool>(in);
  if (!in) return {};
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace engine
