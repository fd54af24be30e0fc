// The words the game shows and says come from the sources in assets/ and the picture code in
// tools/art: the lamb is "the lamb" there, never "little".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSources = TOVELARK_SOURCE_DIR;

std::string lowered(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  std::string s = ss.str();
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::vector<fs::path> textFilesUnder(const fs::path& dir) {
  static const std::vector<std::string> kText{".py", ".json", ".md", ".tsv", ".xml", ".tune"};
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && std::find(kText.begin(), kText.end(), e.path().extension()) != kText.end())
      out.push_back(e.path());
  return out;
}

TEST(Words, NoPictureTextOrVoiceLineCallsTheLambLittle) {
  const std::string banned = std::string("little") + " lamb";  // split, so this file passes itself
  int files = 0;
  for (const char* dir : {"assets", "tools/art"})
    for (const auto& p : textFilesUnder(kSources / dir)) {
      ++files;
      EXPECT_EQ(lowered(p).find(banned), std::string::npos) << p << " says \"" << banned << "\"";
    }
  EXPECT_GT(files, 0) << "no sources found under " << kSources;
}

}  // namespace
