/*
 * Keeps noted problems in one list shared by the whole process, in order and with repeats, until
 * forgetAssetProblems empties it.
 */
#include "engine/core/asset_problems.h"

namespace engine {
namespace {
std::vector<AssetProblemNote>& notes() {
  static std::vector<AssetProblemNote> noted;
  return noted;
}
}  // namespace

void noteAssetProblem(AssetProblem problem, const std::string& path) { notes().push_back({problem, path}); }
const std::vector<AssetProblemNote>& assetProblems() { return notes(); }
void forgetAssetProblems() { notes().clear(); }

}  // namespace engine
