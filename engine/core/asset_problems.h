#pragma once
// Every asset the session could not use, as well as the log line that says
// so: a check can ask what went wrong without reading the log's wording.
#include <string>
#include <vector>

namespace engine {

enum class AssetProblem { kMissing, kUnreadable, kMalformed, kTooLarge };

struct AssetProblemNote {
  AssetProblem problem;
  std::string path;
};

void noteAssetProblem(AssetProblem problem, const std::string& path);
const std::vector<AssetProblemNote>& assetProblems();
// A new session starts with none noted.
void forgetAssetProblems();

}  // namespace engine
