// A display cutout's safe insets in the view (frame pixels in, design units
// out, bad values refused with a log line) and the shift that keeps a box
// clear of them.
#include <gtest/gtest.h>

#include "engine/app/safe_area.h"
#include "engine/app/view.h"
#include "engine_fixture.h"

namespace {

using engine::Insets;
using engine::Rect;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

TEST(SafeAreaShift, MovesInwardByTheInsetOfEachSideTheBoxReachesInto) {
  const Size visible(1080, 640);
  // The order is left, top, right, bottom. With y pointing up, the clear area runs from x 60 to
  // 1050 and from y 20 to 600.
  const Insets insets{60, 40, 30, 20};
  struct Case {
    const char* what;
    Rect box;
    Vec2 shift;
  } cases[] = {
      {"clear of every inset", Rect(100, 100, 50, 50), {0, 0}},
      {"into the left one", Rect(20, 300, 80, 80), {60, 0}},
      {"exactly at the left one's edge: clear", Rect(60, 300, 80, 80), {0, 0}},
      {"top-left corner", Rect(10, 580, 80, 50), {60, -40}},
      {"top-right corner", Rect(1000, 590, 70, 40), {-30, -40}},
      {"bottom edge", Rect(500, 0, 80, 80), {0, 20}},
      {"as wide as the screen: both sides", Rect(0, 300, 1080, 10), {30, 0}},
  };
  for (const Case& c : cases) {
    // The shift is the whole inset, not just the overlap: a box starting at x 20 would be clear
    // after 40 but moves 60. Sides add up, so a box reaching into both left and right moves 60 -
    // 30 = 30.
    Vec2 shift = engine::safeAreaShift(c.box, visible, insets);
    EXPECT_EQ(shift, c.shift) << c.what;
  }
}

class SafeInsetsTest : public EngineTest {};

TEST_F(SafeInsetsTest, TheViewKeepsThemInPixelsAndGivesThemInDesignUnits) {
  struct Case {
    Size frame, design;
    ResolutionPolicy policy;
    // ExactFit scales each axis on its own: 120 / (1920 / 1080) = 67.5 across, while 54 / (1080 /
    // 640) = 32 and 27 / 1.6875 = 16 down.
    Insets pixels, units;
  } cases[] = {
      {{1920, 1080}, {1080, 640}, ResolutionPolicy::ExactFit, {120, 54, 0, 27}, {67.5f, 32, 0, 16}},
      // No border: one scale, the larger (2272 / 1136 = 2); the design area's top is cut off.
      {{2272, 1080}, {1136, 640}, ResolutionPolicy::NoBorder, {135, 0, 135, 0}, {67.5f, 0, 67.5f, 0}},
  };
  for (const Case& c : cases) {
    engine::View view("insets", c.frame);
    view.setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    view.setSafeInsets(c.pixels);
    // The pixel values come back as they were set, whatever the policy; only getSafeInsets
    // converts.
    EXPECT_EQ(view.getSafeInsetsInPixels(), c.pixels);
    Insets units = view.getSafeInsets();
    EXPECT_NEAR(units.left, c.units.left, 0.01f);
    EXPECT_NEAR(units.top, c.units.top, 0.01f);
    EXPECT_NEAR(units.right, c.units.right, 0.01f);
    EXPECT_NEAR(units.bottom, c.units.bottom, 0.01f);
  }
}

TEST_F(SafeInsetsTest, BadInsetsAreClampedOrRefusedWithALogLine) {
  engine::View view("insets", Size(1920, 1080));
  view.setSafeInsets({-5, 10, 0, -1});  // negative sides count as none
  EXPECT_EQ(view.getSafeInsetsInPixels(), (Insets{0, 10, 0, 0}));
  trace.clear();
  // 1000 + 920 is exactly the frame's width of 1920, and 540 + 540 below exactly its height, so a
  // remainder of zero is already refused.
  view.setSafeInsets({1000, 0, 920, 0});  // nothing left between them
  view.setSafeInsets({0, 540, 0, 540});
  // A refusal changes nothing: the insets from the first, clamped call are still in force.
  EXPECT_EQ(view.getSafeInsetsInPixels(), (Insets{0, 10, 0, 0}));
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0], "log safe insets 1000,0,920,0 leave nothing of the 1920x1080 frame; kept 0,10,0,0");
}

TEST_F(SafeInsetsTest, EachChangeIsTracedOnce) {
  engine::View view("insets", Size(1920, 1080));
  trace.clear();
  // The second call repeats the first one's value and must leave no trace, so three calls give two
  // lines.
  for (Insets i : {Insets{96, 0, 0, 0}, Insets{96, 0, 0, 0}, Insets{0, 0, 96, 0}}) view.setSafeInsets(i);
  EXPECT_EQ(trace, (std::vector<std::string>{"view.insets 96,0,0,0", "view.insets 0,0,96,0"}));
}

}  // namespace
