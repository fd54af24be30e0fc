// Every drawing fits inside its own frame: no painted pixel may touch a frame's edge, where the
// game would show it cut off by a straight line (a hand, an ear, a hoof).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_tree.h"

using namespace content;

namespace {

// More than half covered: a pixel that shows as part of the drawing, not its soft rim.
constexpr uint8_t kSolid = 128;

const char* kScales[] = {"2x", "1x"};

// Character pictures shown on their own (outlines and single frames), beside the sheets.
const char* kLoosePictures[] = {
    "game_2/2_ch1_0.png", "game_2/2_ch2_0.png",  "game_4/4_lamb_0.png", "game_4/4_lamb_1.png",
    "game_3/3_head.png",  "game_6/6_head_1.png", "game_6/6_head_2.png", "common/star.png",
};

// The sides of a rectangle of the picture where a solid pixel sits ("" when none does).
std::string solidSides(const Pixels& px, const Rect& r) {
  auto any = [&](int x0, int y0, int dx, int dy, int n) {
    for (int i = 0; i < n; ++i)
      if (px.alpha(x0 + i * dx, y0 + i * dy) >= kSolid) return true;
    return false;
  };
  std::string sides;
  if (any(r.x, r.y, 1, 0, r.w)) sides += " top";
  if (any(r.x, r.y + r.h - 1, 1, 0, r.w)) sides += " bottom";
  if (any(r.x, r.y, 0, 1, r.h)) sides += " left";
  if (any(r.x + r.w - 1, r.y, 0, 1, r.h)) sides += " right";
  return sides;
}

std::vector<fs::path> sheetsIn(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().extension() == ".plist") out.push_back(e.path());
  return out;
}

TEST(WholeDrawings, NoSheetFrameHasSolidPixelsOnItsEdge) {
  for (const char* sc : kScales) {
    auto sheets = sheetsIn(kRoot / sc);
    ASSERT_FALSE(sheets.empty()) << "no sheets under " << (kRoot / sc);
    for (const auto& plist : sheets) {
      std::string why;
      auto sh = loadSheet(plist, &why);
      ASSERT_TRUE(sh) << why;
      Pixels px = loadPixels(plist.parent_path() / sh->texture);
      ASSERT_EQ((Size{px.w, px.h}), sh->size) << "cannot read the texture of " << plist;
      for (const auto& [name, r] : sh->frames) {
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= px.w && r.y + r.h <= px.h) << sc << " " << name;
        EXPECT_EQ(solidSides(px, r), "") << sc << "/" << name << " is cut off by its frame";
      }
    }
  }
}

TEST(WholeDrawings, NoCharacterPictureHasSolidPixelsOnItsEdge) {
  for (const char* sc : kScales)
    for (const char* rel : kLoosePictures) {
      Pixels px = loadPixels(kRoot / sc / rel);
      ASSERT_GT(px.w, 0) << "cannot read " << sc << "/" << rel;
      EXPECT_EQ(solidSides(px, Rect{0, 0, px.w, px.h}), "") << sc << "/" << rel << " is cut off by its edge";
    }
}

// The check itself: a drawing that runs into the frame's right edge is caught, one inside is not.
TEST(WholeDrawings, SolidSidesFindsOnlyTheEdgesAPictureTouches) {
  Pixels px;
  px.w = 6;
  px.h = 4;
  px.rgba.assign(size_t(px.w) * px.h * 4, 0);
  auto paint = [&](int x, int y, uint8_t a) { px.rgba[(size_t(y) * px.w + x) * 4 + 3] = a; };
  paint(2, 1, 255);
  EXPECT_EQ(solidSides(px, Rect{0, 0, 6, 4}), "");
  paint(5, 2, 255);
  EXPECT_EQ(solidSides(px, Rect{0, 0, 6, 4}), " right");
  EXPECT_EQ(solidSides(px, Rect{0, 0, 5, 4}), "");
  paint(0, 0, kSolid - 1);  // a soft rim only
  EXPECT_EQ(solidSides(px, Rect{0, 0, 5, 4}), "");
  paint(0, 3, kSolid);
  EXPECT_EQ(solidSides(px, Rect{0, 0, 5, 4}), " bottom left");
}

}  // namespace
