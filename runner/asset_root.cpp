/*
 * Builds the list of candidate folders first, then takes the first that holds content, so a failed
 * search can still report where it looked.
 */
#include "runner/asset_root.h"

#include <filesystem>

namespace fs = std::filesystem;

bool holdsContent(const std::string& folder) {
  // With an error code, a missing or unreadable folder counts as false instead of throwing.
  std::error_code error;
  return fs::is_directory(fs::path(folder) / "2x", error) && fs::is_directory(fs::path(folder) / "audio", error);
}

AssetRootSearch findAssetRoot(const std::string& given, const std::string& executableFolder) {
  AssetRootSearch search;
  // A given folder is the only candidate; a wrong one does not fall back to the others.
  if (!given.empty()) {
    search.tried.push_back(given);
  } else if (!executableFolder.empty()) {
    fs::path bin = fs::path(executableFolder);
    for (const char* relative : {"../share/tovelark/assets", "../assets"})
      search.tried.push_back((bin / relative).lexically_normal().string());
  }
  for (const std::string& folder : search.tried)
    if (holdsContent(folder)) {
      search.found = folder;
      break;
    }
  return search;
}
