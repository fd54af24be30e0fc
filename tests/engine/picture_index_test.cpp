// The content's picture index: what it accepts, and a folder's pictures
// found from it, through SDL alone, with no folder to list.
#include "engine/assets/picture_index.h"

#include <gtest/gtest.h>

#include "engine/app/director.h"
#include "engine_fixture.h"
#include "tests/support/memory_assets.h"

using namespace engine;

namespace {

// Puts the header line in front of the given lines, so a case made with it can be refused only for
// what follows. Cases about the header itself pass their text without it.
std::string indexOf(const std::string& lines) { return std::string(PictureIndex::kHeader) + "\n" + lines; }

TEST(PictureIndexText, AcceptsOnlyAWholeIndex) {
  struct Case {
    const char* name;
    std::string text;
    // Counts distinct paths, sheets included: the same picture listed twice gives 1, while two
    // pictures and a .plist give 3.
    size_t listed;  // 0: refused
  } cases[] = {
      {"pictures and sheets", indexOf("2x/a/one.png\n2x/a/sheet.plist\n2x/a/sheet.png\n"), 3},
      {"line ends of Windows", indexOf("2x/a/one.png\r\n2x/b.png\r\n"), 2},
      {"blank lines and no last line end", indexOf("\n2x/a/one.png\n\n2x/b.png"), 2},
      {"a path twice", indexOf("2x/a.png\n2x/a.png\n"), 1},
      {"no header", "2x/a/one.png\n", 0},
      {"another format", "tovelark pictures 2\n2x/a/one.png\n", 0},
      {"only the header", indexOf(""), 0},
      {"empty", "", 0},
      {"an absolute path", indexOf("/etc/a.png\n"), 0},
      {"climbing out", indexOf("2x/../../a.png\n"), 0},
      {"an empty step", indexOf("2x//a.png\n"), 0},
      {"a dot step", indexOf("2x/./a.png\n"), 0},
      {"a folder", indexOf("2x/a/\n"), 0},
      {"neither picture nor sheet", indexOf("2x/a.mp3\n"), 0},
      {"a control character", indexOf(std::string("2x/a\0b.png\n", 11)), 0},
      {"a backslash", indexOf("2x\\a.png\n"), 0},
      {"one bad line among good ones", indexOf("2x/a.png\n2x/../b.png\n2x/c.png\n"), 0},
  };
  for (const Case& c : cases) {
    PictureIndex index;
    std::string why;
    // The result, the size and the reason have to agree. A refusal is all or nothing: the last
    // case has good lines before and after the bad one, yet must end with size 0, not 2, and with
    // a reason set.
    EXPECT_EQ(index.read(c.text, &why), c.listed > 0) << c.name;
    EXPECT_EQ(index.size(), c.listed) << c.name;
    EXPECT_EQ(why.empty(), c.listed > 0) << c.name << ": " << why;
  }
}

TEST(PictureIndexText, AFolderHoldsThePicturesUnderItAtAnyDepth) {
  PictureIndex index;
  std::string why;
  ASSERT_TRUE(index.read(indexOf("2x/ab/x.png\n2x/a/sheet.plist\n2x/a/z.png\n2x/a/deep/y.png\n2x/a/sheet.png\n"
                                 "1x/a/z.png\n2x/a.png\n"),
                         &why));
  // The result is sorted, not in the order listed, and leaves out the .plist. The match is on
  // whole path steps: 2x/ab/x.png and 2x/a.png begin with the same characters as 2x/a but do not
  // lie under it.
  EXPECT_EQ(index.picturesUnder("2x/a"), (std::vector<std::string>{"2x/a/deep/y.png", "2x/a/sheet.png", "2x/a/z.png"}));
  EXPECT_EQ(index.picturesUnder("2x/a/"), index.picturesUnder("2x/a"));
  EXPECT_EQ(index.picturesUnder("2x/nothing"), std::vector<std::string>{});
  EXPECT_TRUE(index.has("2x/a/sheet.plist"));
  // Only listed paths count here; a folder is known through the pictures under it, not as an
  // entry.
  EXPECT_FALSE(index.has("2x/a"));
}

class PictureIndexTest : public EngineTest {
 protected:
  // An APK's assets: relative paths, reachable only through SDL.
  void serve(const std::string* indexText) {
    // With an empty root, full paths stay relative, such as 1x/a/one.png, and so match the names
    // added to apk, whose root is empty too.
    files().setAssetRoot("");
    // The order matters: 1x is asked before 2x, and the expected results below depend on it.
    files().setSearchPaths({"1x", "2x"});
    for (const char* path : {"1x/a/one.png", "1x/a/two.png", "2x/a/one.png", "2x/b/sheet.png", "2x/c.png"})
      apk.add(path, pngHeader(8, 8));
    // Null adds no index but does not take away one added by an earlier call; the caller has to
    // remove that itself.
    if (indexText) apk.add(PictureIndex::kFileName, *indexText);
  }
  FileUtils& files() { return director().getFileUtils(); }
  MemoryAssets apk{""};
};

TEST_F(PictureIndexTest, FoldersAndPicturesAreFoundInTheFirstSearchPathThatHasThem) {
  std::string index = indexOf("1x/a/one.png\n1x/a/two.png\n2x/a/one.png\n2x/b/sheet.plist\n2x/b/sheet.png\n2x/c.png\n");
  serve(&index);
  // Folder a exists under both search paths, but 1x answers alone and the two are not merged. The
  // names come back without the 1x/ in front, ready to be looked up again.
  EXPECT_EQ(files().picturesUnder("a"), (std::vector<std::string>{"a/one.png", "a/two.png"}));
  EXPECT_EQ(files().picturesUnder("b"), std::vector<std::string>{"b/sheet.png"});
  EXPECT_EQ(files().picturesUnder("c.png"), std::vector<std::string>{"c.png"});
  EXPECT_EQ(files().picturesUnder("a/one.png"), std::vector<std::string>{"a/one.png"});
  EXPECT_EQ(files().picturesUnder("nowhere.png"), std::vector<std::string>{});
  EXPECT_EQ(files().picturesUnder("nowhere"), std::vector<std::string>{});
  // A name that climbs out finds nothing, and like the unknown names above it does so without a
  // log line.
  EXPECT_EQ(files().picturesUnder("../a"), std::vector<std::string>{});
  EXPECT_EQ(countTrace("log"), 0);
}

// Without a good index nothing is named ahead, one log line says why, and
// every picture still loads when it is shown.
TEST_F(PictureIndexTest, AMissingOrMalformedIndexNamesNothingAndSaysSoOnce) {
  const std::string broken = indexOf("1x/a/one.png\n../../etc/passwd.png\n");
  // The length is given because the bytes contain zeros; without it the string would end at the
  // first one.
  const std::string binary("\x89PNG\r\n\x1a\n\0\0", 10);
  struct Case {
    const char* name;
    const std::string* text;
    const char* logLine;
  } cases[] = {
      {"missing", nullptr, "log no picture index pictures.index: pictures load when shown, none ahead"},
      {"a bad line", &broken,
       "log malformed picture index pictures.index (line 3 is no picture's or sheet's path): pictures load when shown, "
       "none ahead"},
      {"not text", &binary,
       "log malformed picture index pictures.index (its first line is not \"tovelark pictures 1\")"},
  };
  for (const Case& c : cases) {
    trace.clear();
    serve(c.text);
    if (!c.text) apk.remove(PictureIndex::kFileName);
    // Four questions in all, two names asked twice, must share a single log line.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(files().picturesUnder("a"), std::vector<std::string>{}) << c.name;
      EXPECT_EQ(files().picturesUnder("c.png"), std::vector<std::string>{}) << c.name;
    }
    EXPECT_EQ(countTrace(c.logLine), 1) << c.name;
    // The count above pins the wording; this one rules out any other log line beside it.
    EXPECT_EQ(countTrace("log"), 1) << c.name;
    // Finding a file by name does not depend on the index, so pictures can still load when shown.
    EXPECT_EQ(files().fullPathForFilename("a/one.png"), "1x/a/one.png") << c.name;
  }
}

}  // namespace
