// Content checks on the built asset tree (TOVELARK_ASSET_DIR): picture sizes read from the PNG
// IHDR header, sprite sheets parsed with pugixml. Tables of cases; one test per rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content_tree.h"

using namespace content;

namespace {

// The result is cut at 255 characters plus the terminator. The pattern must hold a single integer
// conversion, since n is the only argument passed.
std::string fmt(const char* pattern, int n) {
  char buf[256];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// These are folder names directly under kRoot as well as labels in failure messages, so every path
// below is built as root, scale, then relative name.
const char* kScales[] = {"2x", "1x"};

// ----------------------------------------------------------------------------------- tables

// Every picture (plain file) the game loads, as printf patterns with a number range.
struct Pattern {
  const char* path;
  // Both ends are included: 7 to 10 stands for four files, and 0 to -1 marks a path taken as it
  // stands.
  int from, to;  // to < from: no number in the pattern
};

// Paths are relative to a scale folder. Packed sheets are left out here and have their own table,
// kSheets.
const Pattern kPictures[] = {
    {"mainMenu/bg_splash.png", 0, -1},
    {"mainMenu/bg_mainMenu.png", 0, -1},
    {"mainMenu/bn_play_1.png", 0, -1},
    {"mainMenu/bn_play_2.png", 0, -1},
    {"mainMenu/bn_play.png", 0, -1},
    {"mainMenu/holder.png", 0, -1},
    {"mainMenu/bn_info.png", 0, -1},
    {"mainMenu/appShowcase/appShowcase_1.png", 0, -1},
    {"mainMenu/appShowcase/appShowcase_2.png", 0, -1},
    {"mainMenu/appShowcase/appShowcase_3.png", 0, -1},
    {"mainMenu/appShowcase/appShowcase_%d.png", 7, 10},
    {"0_childLock/base/bg_black.png", 0, -1},
    {"0_childLock/base/base_blue.png", 0, -1},
    {"0_childLock/bn_close/bn_close_0.png", 0, -1},
    {"0_childLock/bn_close/bn_close_1.png", 0, -1},
    {"0_childLock/bn_blue/bn_blue_%d_0.png", 1, 9},
    {"0_childLock/bn_blue/bn_blue_%d_1.png", 1, 9},
    {"0_childLock/bn_blue/bn_blue_0.png", 0, -1},
    {"common/bn_prev.png", 0, -1},
    {"common/bn_next.png", 0, -1},
    {"common/bn_home.png", 0, -1},
    {"common/bn_question.png", 0, -1},
    {"common/bn_sound1.png", 0, -1},
    {"common/bn_sound2.png", 0, -1},
    {"common/star.png", 0, -1},
    {"common/holder.png", 0, -1},
    {"game_1/1_bg.png", 0, -1},
    {"game_1/1_sticker%d.png", 1, 4},
    {"game_1/1_final%d.png", 1, 4},
    {"game_2/2_bg.png", 0, -1},
    {"game_2/2_ch1_0.png", 0, -1},
    {"game_2/2_ch2_0.png", 0, -1},
    {"game_2/2_smoke.png", 0, -1},
    {"game_2/2_color1_%d.png", 1, 3},
    {"game_2/2_color2_%d.png", 1, 3},
    {"game_3/3_bg.png", 0, -1},
    {"game_3/3_path_v.png", 0, -1},
    {"game_3/3_path_h.png", 0, -1},
    {"game_3/3_gate_1.png", 0, -1},
    {"game_3/3_head.png", 0, -1},
    {"game_3/3_final.png", 0, -1},
    {"game_4/4_bg.png", 0, -1},
    {"game_4/4_lamb_0.png", 0, -1},
    {"game_4/4_lamb_1.png", 0, -1},
    {"game_5/5_bg.png", 0, -1},
    {"game_5/5_card_%d.png", 0, 11},
    {"game_5/5_ready1.png", 0, -1},
    {"game_6/6_bg1.png", 0, -1},
    {"game_6/6_bg2.png", 0, -1},
    {"game_6/6_bg3.png", 0, -1},
    {"game_6/6_holder.png", 0, -1},
    {"game_6/6_head_1.png", 0, -1},
    {"game_6/6_head_2.png", 0, -1},
    {"game_6/6_final.png", 0, -1},
    {"game_7/7_bg.png", 0, -1},
    {"game_7/7_heart.png", 0, -1},
    {"game_8/8_card_%d.png", 1, 3},
    {"0_moreSection/bgs/bg_focusArea_%d.png", 1, 6},
    {"0_moreSection/bgs/bg_moreApps.png", 0, -1},
    {"0_moreSection/buttons/bn_focusArea_%d_0.png", 1, 6},
    {"0_moreSection/buttons/bn_focusArea_%d_1.png", 1, 6},
    {"0_moreSection/buttons/bn_privacy.png", 0, -1},
    {"0_moreSection/buttons/bn_more.png", 0, -1},
    {"0_moreSection/buttons/bn_close.png", 0, -1},
    {"0_moreSection/buttons/bn_info.png", 0, -1},
    {"0_moreSection/buttons/bn_googlePlay.png", 0, -1},
    {"0_moreSection/buttons/bn_amazon.png", 0, -1},
    {"0_moreSection/buttons/bn_soon_1.png", 0, -1},
    {"0_moreSection/buttons/bn_soon_2.png", 0, -1},
    {"0_moreSection/apps/ma_%d.png", 1, 10},
};

// Turns one row into its file names. The row with appShowcase_%d.png, 7, 10 gives
// appShowcase_7.png up to appShowcase_10.png, while a row with 0, -1 gives its path unchanged and
// never goes through fmt.
std::vector<std::string> expand(const Pattern& p) {
  std::vector<std::string> out;
  if (p.to < p.from) {
    out.push_back(p.path);
  } else {
    for (int n = p.from; n <= p.to; ++n) out.push_back(fmt(p.path, n));
  }
  return out;
}

// Sheets and the frames they must hold ("prefix%d.png" for from..to).
struct SheetCase {
  // Both the .plist and the .png path are built from this, so the two files must share a folder
  // and a base name.
  const char* sheet;  // without extension
  const char* frame;  // printf pattern of the frame names
  int from, to;
};

// A range starts where the sheet's own frames start. 2_ch1 begins at 1 because 2_ch1_0.png is a
// plain file listed in kPictures, whereas 4_ch1 holds its frame 0 itself.
const SheetCase kSheets[] = {
    {"game_2/2_ch1", "2_ch1_%d.png", 1, 9},    {"game_2/2_ch2", "2_ch2_%d.png", 1, 26},
    {"game_3/3_ch", "3_ch_%d.png", 0, 13},     {"game_4/4_ch1", "4_ch1_%d.png", 0, 8},
    {"game_4/4_ch2", "4_ch2_%d.png", 0, 12},   {"game_4/4_ch3", "4_ch3_%d.png", 1, 9},
    {"game_4/4_ch4", "4_ch4_%d.png", 0, 12},   {"game_4/4_ch5", "4_ch5_%d.png", 0, 8},
    {"game_6/6_lamb", "6_lamb_%d.png", 1, 16}, {"game_7/7_ch1", "7_ch1_%d.png", 0, 7},
    {"game_7/7_ch2", "7_ch2_%d.png", 0, 8},    {"game_7/7_ch3", "7_ch3_%d.png", 0, 9},
    {"game_7/7_ch4", "7_ch4_%d.png", 0, 11},   {"game_7/7_ch5", "7_ch5_%d.png", 0, 8},
};

// Only pictures held to the full background size belong here. 6_bg2 and 6_bg3 are in kPictures for
// existence but are not held to that size.
const char* kBackgrounds[] = {
    "mainMenu/bg_splash.png",
    "mainMenu/bg_mainMenu.png",
    "game_1/1_bg.png",
    "game_2/2_bg.png",
    "game_3/3_bg.png",
    "game_4/4_bg.png",
    "game_5/5_bg.png",
    "game_6/6_bg1.png",
    "game_7/7_bg.png",
    "0_moreSection/bgs/bg_focusArea_1.png",
    "0_moreSection/bgs/bg_focusArea_2.png",
    "0_moreSection/bgs/bg_focusArea_3.png",
    "0_moreSection/bgs/bg_focusArea_4.png",
    "0_moreSection/bgs/bg_focusArea_5.png",
    "0_moreSection/bgs/bg_focusArea_6.png",
    "0_moreSection/bgs/bg_moreApps.png",
};

// An outline and the first frame it is the silhouette of: a plain file or "sheet:frame".
struct OutlineCase {
  // Either field may use either form, so a loose file can be compared with a frame inside a sheet.
  const char* outline;
  const char* first;
};

const OutlineCase kOutlines[] = {
    {"game_2/2_ch1_0.png", "game_2/2_ch1:2_ch1_1.png"},
    {"game_2/2_ch2_0.png", "game_2/2_ch2:2_ch2_1.png"},
    {"game_4/4_ch1:4_ch1_0.png", "game_4/4_ch1:4_ch1_1.png"},
    {"game_4/4_ch2:4_ch2_0.png", "game_4/4_ch2:4_ch2_1.png"},
    {"game_4/4_ch4:4_ch4_0.png", "game_4/4_ch4:4_ch4_1.png"},
    {"game_4/4_ch5:4_ch5_0.png", "game_4/4_ch5:4_ch5_1.png"},
    {"game_4/4_lamb_0.png", "game_4/4_lamb_1.png"},
    {"game_4/4_lamb_1.png", "game_4/4_ch3:4_ch3_1.png"},  // the placed lamb loops 4_ch3_2..9
    {"game_7/7_ch1:7_ch1_0.png", "game_7/7_ch1:7_ch1_1.png"},
    {"game_7/7_ch2:7_ch2_0.png", "game_7/7_ch2:7_ch2_1.png"},
    {"game_7/7_ch3:7_ch3_0.png", "game_7/7_ch3:7_ch3_1.png"},
    {"game_7/7_ch4:7_ch4_0.png", "game_7/7_ch4:7_ch4_1.png"},
    {"game_7/7_ch5:7_ch5_0.png", "game_7/7_ch5:7_ch5_1.png"},
};

// Size of a plain picture or of a sheet frame ("sheet:frame"), at one scale.
std::optional<Size> sizeOf(const std::string& scale, const std::string& ref, std::string* why) {
  // The colon decides the form. "game_4/4_ch1:4_ch1_0.png" reads game_4/4_ch1.plist and looks up
  // frame 4_ch1_0.png; a reference without a colon is the path of a PNG.
  auto colon = ref.find(':');
  if (colon == std::string::npos) {
    auto s = pngSize(kRoot / scale / ref);
    if (!s) *why = "missing or not a PNG: " + (kRoot / scale / ref).string();
    return s;
  }
  // On failure loadSheet has already filled in the message, so it is passed on untouched.
  auto sh = loadSheet(kRoot / scale / (ref.substr(0, colon) + ".plist"), why);
  if (!sh) return std::nullopt;
  auto it = sh->frames.find(ref.substr(colon + 1));
  if (it == sh->frames.end()) {
    *why = "no frame " + ref;
    return std::nullopt;
  }
  // The size comes from the frame's rectangle, not from the texture, which holds many frames.
  return Size{it->second.w, it->second.h};
}

// A texture is known by a property list with the same name beside it: game_2/2_ch1.png counts as
// one because game_2/2_ch1.plist exists.
bool isSheetTexture(const fs::path& png) {
  fs::path pl = png;
  pl.replace_extension(".plist");
  return fs::exists(pl);
}

// ----------------------------------------------------------------------------------- tests

TEST(Content, EveryPictureExistsAtBothScales) {
  // Asking for the size, rather than whether the file exists, also fails a file that has the right
  // name but no PNG header.
  for (const auto& p : kPictures)
    for (const auto& rel : expand(p))
      for (const char* sc : kScales) EXPECT_TRUE(pngSize(kRoot / sc / rel).has_value()) << sc << "/" << rel;
}

// The game finds a folder's pictures from the index alone (an APK has no
// folders to list): it names every picture and sheet built, and nothing else.
TEST(Content, ThePictureIndexListsEveryPictureAndSheetBuilt) {
  std::ifstream in(kRoot / "pictures.index");
  ASSERT_TRUE(in) << "no pictures.index";
  std::string line;
  // The first line is a fixed heading and must be taken off before the rest is read as file names.
  std::getline(in, line);
  EXPECT_EQ(line, "tovelark pictures 1");
  // Sets make the comparison blind to the order of the index, which need not match the order the
  // folders are walked in.
  std::set<std::string> listed, built;
  while (std::getline(in, line)) listed.insert(line);
  // Names are taken relative to kRoot, so they keep their scale folder, as in
  // "2x/common/star.png". generic_string gives forward slashes on every platform, as the index
  // needs.
  for (const char* sc : kScales)
    for (const auto& e : fs::recursive_directory_iterator(kRoot / sc))
      if (e.is_regular_file() && (e.path().extension() == ".png" || e.path().extension() == ".plist"))
        built.insert(fs::relative(e.path(), kRoot).generic_string());
  EXPECT_EQ(listed, built);
  // Without this floor an empty tree and an index holding only its heading would agree and pass.
  EXPECT_GT(built.size(), 300u);
}

TEST(Content, BackgroundsAre1136x768And568x384) {
  // A missing picture becomes 0x0 through value_or, so it fails here against the expected size
  // instead of reading an empty optional.
  for (const char* bg : kBackgrounds) {
    EXPECT_EQ(pngSize(kRoot / "2x" / bg).value_or(Size{}), (Size{1136, 768})) << bg;
    EXPECT_EQ(pngSize(kRoot / "1x" / bg).value_or(Size{}), (Size{568, 384})) << bg;
  }
}

// Walks the 2x tree itself rather than kPictures, so a picture added to the assets is covered
// without touching a table.
TEST(Content, Every1xPictureIsHalfIts2xPicture) {
  int n = 0;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "2x")) {
    // Sheet textures are skipped because their overall size depends on how the frames are packed.
    // Their frames are compared one by one in SheetFramesAt1xAreHalfTheirFramesAt2x.
    if (e.path().extension() != ".png" || isSheetTexture(e.path())) continue;
    auto rel = fs::relative(e.path(), kRoot / "2x");
    auto big = pngSize(e.path());
    auto small = pngSize(kRoot / "1x" / rel);
    ASSERT_TRUE(big && small) << rel;
    // The slack covers rounding. A 2x width of 101 may become 50 or 51 at 1x, which doubles to 100
    // or 102, one off either way; 2 allows a difference of one 1x pixel.
    EXPECT_LE(std::abs(small->w * 2 - big->w), 2) << rel << " " << *big << " vs " << *small;
    EXPECT_LE(std::abs(small->h * 2 - big->h), 2) << rel << " " << *big << " vs " << *small;
    ++n;
  }
  // Guards against the loop passing because it found little or nothing to compare.
  EXPECT_GT(n, 100);
}

// Checks each listed sheet on its own at both scales: first the link between property list and
// texture, then each frame in the table's range.
TEST(Content, SheetsParseAndHoldTheirFrames) {
  for (const auto& c : kSheets) {
    for (const char* sc : kScales) {
      std::string why;
      auto sh = loadSheet(kRoot / sc / (std::string(c.sheet) + ".plist"), &why);
      // An ASSERT ends the whole test, so sheets after the first unreadable one are not looked at
      // in that run.
      ASSERT_TRUE(sh) << why;
      std::string base = fs::path(c.sheet).filename().string();
      // The property list names its texture without a folder, so only the last part of the sheet
      // path is compared: "2_ch1.png" for game_2/2_ch1.
      EXPECT_EQ(sh->texture, base + ".png") << c.sheet;
      auto tex = pngSize(kRoot / sc / (std::string(c.sheet) + ".png"));
      ASSERT_TRUE(tex) << sc << "/" << c.sheet << ".png";
      // Frame rectangles are in texture pixels, so the size stated in the list has to be that of
      // the real PNG.
      EXPECT_EQ(*tex, sh->size) << sc << "/" << c.sheet;
      // Set by the first frame and declared inside the scale loop, so each sheet starts afresh at
      // each scale.
      std::optional<Size> common;
      for (int n = c.from; n <= c.to; ++n) {
        auto name = fmt(c.frame, n);
        auto it = sh->frames.find(name);
        ASSERT_NE(it, sh->frames.end()) << sc << "/" << c.sheet << " lacks " << name;
        const Rect& r = it->second;
        // x + w is one past the last column, so a frame may end exactly at the texture's width: x
        // 90 and w 10 fit a texture 100 wide.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= tex->w && r.y + r.h <= tex->h)
            << name << " lies outside the texture";
        // all frames of one animation share one size (no trimming)
        if (!common) common = Size{r.w, r.h};
        EXPECT_EQ((Size{r.w, r.h}), *common) << sc << "/" << name;
      }
    }
  }
}

// Compares by frame name, not by position, so the two scales may be packed differently.
TEST(Content, SheetFramesAt1xAreHalfTheirFramesAt2x) {
  for (const auto& c : kSheets) {
    std::string why;
    auto big = loadSheet(kRoot / "2x" / (std::string(c.sheet) + ".plist"), &why);
    auto small = loadSheet(kRoot / "1x" / (std::string(c.sheet) + ".plist"), &why);
    ASSERT_TRUE(big && small) << why;
    // Goes through every frame the 2x sheet holds, including those outside the range given in
    // kSheets.
    for (const auto& [name, r] : big->frames) {
      auto it = small->frames.find(name);
      ASSERT_NE(it, small->frames.end()) << "1x " << c.sheet << " lacks " << name;
      EXPECT_LE(std::abs(it->second.w * 2 - r.w), 2) << name;
      EXPECT_LE(std::abs(it->second.h * 2 - r.h), 2) << name;
    }
  }
}

// Compares each pair of frames in a sheet once, at both scales.
TEST(Content, SheetFramesDoNotOverlapAndKeepPadding) {
  for (const auto& c : kSheets)
    for (const char* sc : kScales) {
      std::string why;
      auto sh = loadSheet(kRoot / sc / (std::string(c.sheet) + ".plist"), &why);
      ASSERT_TRUE(sh) << why;
      std::vector<Rect> rs;
      // The names are dropped since only the rectangles matter for spacing.
      for (const auto& [name, r] : sh->frames) rs.push_back(r);
      for (size_t i = 0; i < rs.size(); ++i)
        for (size_t j = i + 1; j < rs.size(); ++j) {
          const Rect &a = rs[i], &b = rs[j];
          // One direction with a 2 px gap is enough. If a covers x 0 to 9 (x 0, w 10), b may start
          // at x 12 but not at 11, unless the two are already apart vertically.
          bool apart = a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
          EXPECT_TRUE(apart) << sc << "/" << c.sheet << ": frames closer than 2 px";
        }
    }
}

// Card 0 of game_5 is the reference for both sets of faces, the eleven of game_5 and the three of
// game_8.
TEST(Content, CardFacesHaveTheCardBackSize) {
  for (const char* sc : kScales) {
    auto back = pngSize(kRoot / sc / "game_5/5_card_0.png");
    ASSERT_TRUE(back);
    for (int n = 1; n <= 11; ++n)
      EXPECT_EQ(pngSize(kRoot / sc / fmt("game_5/5_card_%d.png", n)).value_or(Size{}), *back) << sc << " 5_card_" << n;
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(pngSize(kRoot / sc / fmt("game_8/8_card_%d.png", n)).value_or(Size{}), *back) << sc << " 8_card_" << n;
  }
}

// Either side may be a loose file or a sheet frame; sizeOf hides the difference, so the sizes can
// be compared directly.
TEST(Content, OutlinesHaveTheirFirstFrameSize) {
  for (const auto& c : kOutlines)
    for (const char* sc : kScales) {
      std::string why;
      auto o = sizeOf(sc, c.outline, &why);
      ASSERT_TRUE(o) << why;
      auto f = sizeOf(sc, c.first, &why);
      ASSERT_TRUE(f) << why;
      EXPECT_EQ(*o, *f) << sc << ": " << c.outline << " vs " << c.first;
    }
}

// Each sticker is matched only with the final picture of the same number; different numbers may
// have different sizes.
TEST(Content, StickerAndSpotShareAPictureSize) {
  for (const char* sc : kScales)
    for (int k = 1; k <= 4; ++k) {
      auto s = pngSize(kRoot / sc / fmt("game_1/1_sticker%d.png", k));
      auto f = pngSize(kRoot / sc / fmt("game_1/1_final%d.png", k));
      ASSERT_TRUE(s && f) << k;
      EXPECT_EQ(*s, *f) << sc << " sticker " << k;
    }
}

TEST(Content, PathPiecesJoinIntoAGrid) {
  for (const char* sc : kScales) {
    auto v = pngSize(kRoot / sc / "game_3/3_path_v.png");
    auto h = pngSize(kRoot / sc / "game_3/3_path_h.png");
    ASSERT_TRUE(v && h);
    EXPECT_EQ(v->w, h->h) << sc << ": a vertical piece's width equals a horizontal piece's height";
    // Each piece must be more than twice as long as it is thick: a vertical piece 20 wide needs a
    // height of at least 41.
    EXPECT_GT(v->h, 2 * v->w) << sc;
    EXPECT_GT(h->w, 2 * h->h) << sc;
  }
}

TEST(Content, ColourPicturesShareOneSize) {
  for (const char* sc : kScales) {
    // The first picture is the reference, and asserting it here means a missing file cannot pass
    // as 0x0 equal to 0x0 below.
    auto first = pngSize(kRoot / sc / "game_2/2_color1_1.png");
    ASSERT_TRUE(first);
    for (int c = 1; c <= 2; ++c)
      for (int k = 1; k <= 3; ++k) {
        // Built by hand because the name has two numbers and fmt takes one.
        std::string rel = "game_2/2_color" + std::to_string(c) + "_" + std::to_string(k) + ".png";
        EXPECT_EQ(pngSize(kRoot / sc / rel).value_or(Size{}), *first) << sc << "/" << rel;
      }
  }
}

TEST(Content, CatalogueBannersShareOneSize) {
  for (const char* sc : kScales) {
    auto first = pngSize(kRoot / sc / "0_moreSection/apps/ma_1.png");
    ASSERT_TRUE(first);
    // Starts at 2, since banner 1 is the reference the others are held to.
    for (int k = 2; k <= 10; ++k)
      EXPECT_EQ(pngSize(kRoot / sc / fmt("0_moreSection/apps/ma_%d.png", k)).value_or(Size{}), *first)
          << sc << " ma_" << k;
  }
}

// The two sides fall back to different sizes, 0x0 and 1x1. If both pictures of a pair are missing
// they still differ and the test fails; with the same fallback they would match.
TEST(Content, ButtonStatesShareTheirSize) {
  const std::pair<std::string, std::string> pairs[] = {
      {"mainMenu/bn_play_1.png", "mainMenu/bn_play_2.png"},
      {"0_childLock/bn_close/bn_close_0.png", "0_childLock/bn_close/bn_close_1.png"},
  };
  for (const char* sc : kScales) {
    for (const auto& [a, b] : pairs)
      EXPECT_EQ(pngSize(kRoot / sc / a).value_or(Size{}), pngSize(kRoot / sc / b).value_or(Size{1, 1}))
          << sc << " " << a;
    for (int d = 1; d <= 9; ++d)
      EXPECT_EQ(pngSize(kRoot / sc / fmt("0_childLock/bn_blue/bn_blue_%d_0.png", d)).value_or(Size{}),
                pngSize(kRoot / sc / fmt("0_childLock/bn_blue/bn_blue_%d_1.png", d)).value_or(Size{1, 1}))
          << sc << " key " << d;
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(pngSize(kRoot / sc / fmt("0_moreSection/buttons/bn_focusArea_%d_0.png", i)).value_or(Size{}),
                pngSize(kRoot / sc / fmt("0_moreSection/buttons/bn_focusArea_%d_1.png", i)).value_or(Size{1, 1}))
          << sc << " focus area " << i;
  }
}

TEST(Content, FontAndLicenceArePresent) {
  // This has to stop the test, because file_size throws when the file does not exist.
  ASSERT_TRUE(fs::exists(kRoot / "fonts/MYRIADPRO-BOLD.ttf"));
  EXPECT_GT(fs::file_size(kRoot / "fonts/MYRIADPRO-BOLD.ttf"), 10000u);
  EXPECT_TRUE(fs::exists(kRoot / "fonts/MYRIADPRO-BOLD.LICENSE.txt"));
}

}  // namespace
