#pragma once
// Finding the content folder: the one given with --assets, or the one beside
// the executable (installed: PREFIX/share/tovelark/assets next to PREFIX/bin;
// built: build/assets next to build/runner).
#include <string>
#include <vector>

struct AssetRootSearch {
  std::string found;               // empty when none held the content
  std::vector<std::string> tried;  // every folder looked at, in order
};

// `given` is the --assets value (empty = look beside `executableFolder`).
AssetRootSearch findAssetRoot(const std::string& given, const std::string& executableFolder);
// Whether `folder` holds built content (its pictures and sounds).
bool holdsContent(const std::string& folder);
