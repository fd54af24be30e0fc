// Finding the content beside the executable: installed, built, or given.
#include "runner/asset_root.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

// Builds a scratch tree of asset folders, then runs findAssetRoot over a table of given and
// executable folders, comparing the folder found and the number of places tried. A given folder is
// the sole candidate, so a wrong one finds nothing even beside an installed program.
TEST(AssetRoot, BesideTheInstalledOrTheBuiltProgramOrWhereGiven) {
  fs::path top = fs::temp_directory_path() / ("tovelark_asset_root_" + std::to_string(getpid()));
  // A leftover tree from an earlier process with the same id could put content where a case
  // expects none.
  fs::remove_all(top);
  auto content = [](const fs::path& folder) {
    fs::create_directories(folder / "2x");
    fs::create_directories(folder / "audio");
    return folder.string();
  };
  std::string installed = content(top / "prefix/share/tovelark/assets");
  std::string built = content(top / "build/assets");
  fs::create_directories(top / "build/runner");
  fs::create_directories(top / "prefix/bin");
  fs::create_directories(top / "empty/bin");
  fs::create_directories(top / "half/share/tovelark/assets/2x");  // pictures but no sounds

  struct Case {
    std::string given, executableFolder, found;
    // 2 when nothing is given, 1 when a folder is.
    size_t tried;
  } cases[] = {
      {"", (top / "prefix/bin/").string(), installed, 2},
      {"", (top / "build/runner/").string(), built, 2},
      {built, (top / "prefix/bin/").string(), built, 1},
      {"", (top / "empty/bin/").string(), "", 2},
      {"", (top / "half/bin/").string(), "", 2},
      {(top / "nowhere").string(), (top / "prefix/bin/").string(), "", 1},
  };
  for (const Case& c : cases) {
    AssetRootSearch search = findAssetRoot(c.given, c.executableFolder);
    EXPECT_EQ(search.found, c.found) << c.given << " | " << c.executableFolder;
    EXPECT_EQ(search.tried.size(), c.tried) << c.executableFolder;
  }
  // Pins the order too: for empty/bin/, the installed layout comes before the built one.
  AssetRootSearch none = findAssetRoot("", (top / "empty/bin/").string());
  EXPECT_EQ(none.tried, (std::vector<std::string>{(top / "empty/share/tovelark/assets").string(),
                                                  (top / "empty/assets").string()}));
  fs::remove_all(top);
}
