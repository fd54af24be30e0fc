/*
 * Checks how asset names turn into files, pictures, sheet frames and notes of what could not be
 * used. Tests write small files, then go through the director's file lookup and caches as the game
 * would. Pictures are written with a chosen width and height, so a sprite's content size tells
 * which file was found. The caches and the list of problems belong to the session and carry over
 * between the steps of a test, so tests clear them or compare with an earlier count.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/action/animate.h"
#include "engine/app/director.h"
#include "engine/app/transition.h"
#include "engine/assets/asset_file.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/asset_problems.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine_fixture.h"
#include "tests/support/memory_assets.h"

using namespace engine;

class AssetsTest : public EngineTest {
 protected:
  // Wraps any number of frame() entries, joined end to end, in a property list of format 2.
  static std::string sheet(const std::string& frames) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
  }
  // The rectangle is text such as {{0,0},{32,32}} and goes in unchecked, so a test can also write
  // a broken one.
  static std::string frame(const std::string& name, const std::string& rect) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>rotated</key><false/></dict>";
  }
};

TEST_F(AssetsTest, SearchPathsComeFirstThenTheRoot) {
  writeAsset("2x/pics/a.png", pngHeader(200, 100));
  writeAsset("pics/a.png", pngHeader(100, 50));
  writeAsset("pics/b.png", pngHeader(10, 10));
  // No file was written under 1x, so the search moves on to 2x. The two copies of a.png differ in
  // size, which shows that 2x wins over the root.
  director().getFileUtils().setSearchPaths({"1x", "2x"});
  EXPECT_EQ(Sprite::create("pics/a.png")->getContentSize(), Size(200, 100));
  EXPECT_EQ(Sprite::create("pics/b.png")->getContentSize(), Size(10, 10));
  // A name that climbs out of the root finds nothing.
  EXPECT_TRUE(director().getFileUtils().fullPathForFilename("../secret").empty());
}

// Android names its assets by relative paths inside the APK; SDL opens them.
TEST_F(AssetsTest, AnEmptyRootFindsRelativePathsThroughSdlAsAnApkNamesThem) {
  MemoryAssets apk("");
  apk.add("2x/pics/a.png", pngHeader(200, 100));
  apk.add("pics/b.png", pngHeader(10, 10));
  FileUtils& files = director().getFileUtils();
  // With an empty root the joined path gets no leading slash, as the expected names below show.
  files.setAssetRoot("");
  files.setSearchPaths({"2x"});
  EXPECT_EQ(files.fullPathForFilename("pics/a.png"), "2x/pics/a.png");
  EXPECT_EQ(files.fullPathForFilename("pics/b.png"), "pics/b.png");
  EXPECT_EQ(files.fullPathForFilename("pics/c.png"), "");
  EXPECT_EQ(Sprite::create("pics/a.png")->getContentSize(), Size(200, 100));
  // A set, so opening a.png more than once counts as one entry. Names that were only looked for,
  // such as 2x/pics/b.png, are not in it.
  EXPECT_EQ(apk.opened(), (std::set<std::string>{"2x/pics/a.png", "pics/b.png"}));
}

TEST_F(AssetsTest, OnlyFilesCountAsAssets) {
  writeAsset("full.txt", "abc");
  writeAsset("empty.txt", "");
  writeAsset("folder/inside.txt", "x");
  struct Case {
    const char* name;
    bool exists;
    const char* bytes;  // null: unreadable
  };
  // An empty file exists and reads as no bytes, which differs from a failed read. The folder
  // exists on disk only because a file was written inside it.
  const Case cases[] = {
      {"full.txt", true, "abc"}, {"empty.txt", true, ""}, {"folder", false, nullptr}, {"missing.txt", false, nullptr}};
  for (const auto& c : cases) {
    std::string path = assetDir() + "/" + c.name;
    EXPECT_EQ(assetExists(path), c.exists) << c.name;
    // Filled beforehand to show that a failed read empties the string and does not leave old bytes
    // in it.
    std::string bytes = "left over";
    EXPECT_EQ(readAsset(path, &bytes), c.bytes != nullptr) << c.name;
    EXPECT_EQ(bytes, c.bytes ? c.bytes : "") << c.name;
  }
}

TEST_F(AssetsTest, AMissingPictureGivesAnEmptySpriteAndOneLogLine) {
  Sprite* a = Sprite::create("nowhere.png");
  Sprite* b = Sprite::create("nowhere.png");
  // A missing picture still gives a sprite that can be used, with no size.
  EXPECT_EQ(a->getContentSize(), Size());
  EXPECT_EQ(b->getBoundingBox().size, Size());
  EXPECT_EQ(countTrace("log missing picture: nowhere.png"), 1);
  writeAsset("not-a-png.png", "hello");
  EXPECT_EQ(Sprite::create("not-a-png.png")->getContentSize(), Size());
}

TEST_F(AssetsTest, SheetFramesAreFoundByNameAndAnimate) {
  writeAsset("s.png", pngHeader(64, 32));
  // The second frame is 30 wide, not 32, so the size checked at the end shows that the sprite took
  // over the new frame's size.
  writeAsset("s.plist", sheet(frame("f_1.png", "{{0,0},{32,32}}") + frame("f_2.png", "{{32,0},{30,32}}")));
  auto& cache = director().getSpriteFrameCache();
  EXPECT_EQ(cache.addSpriteFramesWithFile("s.plist", "s.png"), 2);
  Sprite* sprite = Sprite::createWithSpriteFrameName("f_1.png");
  scene()->addChild(sprite);
  EXPECT_EQ(sprite->pictureName(), "f_1.png");
  // Frames 1 to 2 at 0.1 s each take 0.2 s; after 0.5 s the animation is over and the last frame
  // stays.
  sprite->runAction(Animate::create(Animation::createFromPattern("f_%d.png", 1, 2, 0.1f)));
  advance(0.5);
  EXPECT_EQ(sprite->pictureName(), "f_2.png");
  EXPECT_EQ(sprite->getContentSize(), Size(30, 32));
}

TEST_F(AssetsTest, MalformedSheetsAddNothingBadAndSayWhy) {
  writeAsset("s.png", pngHeader(64, 32));
  // The count is of frames that survive: one bad frame does not cost the good ones beside it. In
  // the third case outside.png reaches x = 60 + 10 = 70 in a sheet 64 wide, and broken.png has no
  // size, so two are skipped and ok.png is kept.
  struct Case {
    std::string text;
    int frames;
    std::string log;
  } cases[] = {
      {"not xml at all <", 0, "not a property list"},
      {"<plist><dict><key>metadata</key><dict/></dict></plist>", 0, "no frames"},
      {sheet(frame("ok.png", "{{0,0},{8,8}}") + frame("outside.png", "{{60,0},{10,10}}") +
             frame("broken.png", "{{0,0}}")),
       1, "2 frames skipped"},
      {sheet(frame("ok.png", "{{0,0},{8,8}}") + frame("nan.png", "{{nan,0},{8,8}}") +
             frame("inf.png", "{{0,0},{inf,8}}")),
       1, "2 frames skipped"},  // numbers that are not finite
  };
  for (const Case& c : cases) {
    // Both the trace and the cached frames are cleared, so the counts below belong to this case
    // alone.
    trace.clear();
    writeAsset("bad.plist", c.text);
    director().getSpriteFrameCache().removeSpriteFrames();
    EXPECT_EQ(director().getSpriteFrameCache().addSpriteFramesWithFile("bad.plist", "s.png"), c.frames);
    EXPECT_EQ(countTrace("log malformed sprite sheet bad.plist: " + c.log), 1) << c.text;
  }
  EXPECT_EQ(director().getSpriteFrameCache().addSpriteFramesWithFile("absent.plist", "s.png"), 0);
  // A frame name the cache does not hold gives an empty sprite, not null.
  Sprite* s = Sprite::createWithSpriteFrameName("outside.png");
  EXPECT_EQ(s->getContentSize(), Size());
}

// Whatever the log says about it, each asset that cannot be used is noted
// with its kind and path; a new session starts with none.
TEST_F(AssetsTest, EveryUnusableAssetIsNotedByKindAndPath) {
  writeAsset("not-a-png.png", "hello");
  writeAsset("s.png", pngHeader(64, 32));
  writeAsset("bad.plist", "not xml at all <");
  // Only the end of the path is compared, so a note may hold either the name asked for or a full
  // path.
  struct Case {
    const char* what;
    std::function<void()> use;
    AssetProblem problem;
    const char* path;  // the end of the noted path
  } cases[] = {
      {"a missing picture", [] { Sprite::create("nowhere.png"); }, AssetProblem::kMissing, "nowhere.png"},
      {"a picture that is no PNG", [] { Sprite::create("not-a-png.png"); }, AssetProblem::kUnreadable, "not-a-png.png"},
      {"a missing sheet", [this] { director().getSpriteFrameCache().addSpriteFramesWithFile("absent.plist", "s.png"); },
       AssetProblem::kMissing, "absent.plist"},
      {"a malformed sheet", [this] { director().getSpriteFrameCache().addSpriteFramesWithFile("bad.plist", "s.png"); },
       AssetProblem::kMalformed, "bad.plist"},
      {"a missing frame", [] { Sprite::createWithSpriteFrameName("nothing_1.png"); }, AssetProblem::kMissing,
       "nothing_1.png"},
      {"a missing sound", [] { AudioEngine::getInstance().playEffect("audio/silence.mp3"); }, AssetProblem::kMissing,
       "audio/silence.mp3"},
      {"a missing font", [] { Label::createWithTTF("hi", "fonts/none.ttf", 20); }, AssetProblem::kMissing,
       "fonts/none.ttf"},
  };
  EXPECT_TRUE(assetProblems().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only notes added from here on are searched. One use may add several, and one of them must
    // match in both kind and path.
    size_t before = assetProblems().size();
    c.use();
    const std::vector<AssetProblemNote>& notes = assetProblems();
    ASSERT_GT(notes.size(), before);
    bool noted = false;
    for (size_t i = before; i < notes.size(); ++i)
      noted |= notes[i].problem == c.problem && notes[i].path.ends_with(c.path);
    EXPECT_TRUE(noted);
  }
  // GoogleTest calls TearDown() once more after the test, so the SetUp() that follows is needed
  // for that call too.
  TearDown();  // and a new session in its place
  SetUp();
  EXPECT_TRUE(assetProblems().empty());
}

// Once the screen before is gone, a picture goes unless it is near the new
// screen or something still holds it; a sheet goes with all its frames.
TEST_F(AssetsTest, PicturesOutOfReachAreLetGoOnceTheScreenBeforeIsGone) {
  for (const char* name : {"a/one.png", "a/spare.png", "b/two.png", "held/kept.png"}) writeAsset(name, pngHeader(8, 8));
  writeAsset("a/sheet.png", pngHeader(64, 32));
  writeAsset("a/sheet.plist", sheet(frame("f_1.png", "{{0,0},{32,32}}") + frame("f_2.png", "{{32,0},{32,32}}")));
  // The index is a header line followed by one asset path a line.
  writeAsset(PictureIndex::kFileName,
             std::string(PictureIndex::kHeader) +
                 "\na/one.png\na/spare.png\na/sheet.png\na/sheet.plist\nb/two.png\nheld/kept.png\n");
  struct Case {
    const char* nearB;  // what screen B has near it besides its own
    bool aStays;
  } cases[] = {{"b", false}, {"a", true}};
  TextureCache& textures = director().getTextureCache();
  SpriteFrameCache& sheets = director().getSpriteFrameCache();
  for (const auto& c : cases) {
    // Screen B is near its own folder and the case's; in the first case that is the same folder
    // twice. Neither screen is near "held", so only the reference below can keep that picture.
    director().setPicturesNear([&c](const std::string& screen) {
      return screen == "B" ? std::vector<std::string>{"b", c.nearB} : std::vector<std::string>{"a"};
    });
    Scene* a = Scene::create();
    a->setScreenName("A");
    a->addChild(Sprite::create("a/one.png"));
    RefPtr<Sprite> held = Sprite::create("held/kept.png");  // outlives its screen
    a->addChild(held.get());
    textures.addImage("a/spare.png");  // loaded, shown by nothing
    sheets.addSpriteFramesWithFile("a/sheet.plist", "a/sheet.png");
    director().replaceScene(a);
    frames(2);
    Scene* b = Scene::create();
    b->setScreenName("B");
    b->addChild(Sprite::create("b/two.png"));
    // The fade takes 0.5 s, about 30 frames, so 40 frames carry on past its end, when screen A is
    // gone.
    director().replaceScene(TransitionFade::create(0.5, b));
    frames(40);
    for (const char* name : {"a/one.png", "a/spare.png", "a/sheet.png"})
      EXPECT_EQ(textures.contains(name), c.aStays) << name << " near B: " << c.nearB;
    // A frame that was let go is no longer found by name: both frames share the fate of their
    // sheet's picture.
    EXPECT_EQ(sheets.getSpriteFrameByName("f_1.png") != nullptr, c.aStays) << c.nearB;
    EXPECT_EQ(sheets.getSpriteFrameByName("f_2.png") != nullptr, c.aStays) << c.nearB;
    EXPECT_TRUE(textures.contains("b/two.png"));
    EXPECT_TRUE(textures.contains("held/kept.png"));
  }
}
