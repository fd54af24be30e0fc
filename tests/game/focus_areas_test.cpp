// The focus-areas screen: area 1 on every visit, one highlight at a time,
// the ring's mirror layout and the corner buttons (close and the back key:
// parents_screen_test.cpp).
#include <string>
#include <vector>

#include "game_fixture.h"
#include "parents/focus_areas_scene.h"
#include "parents/more_apps_scene.h"

using engine::Vec2;

namespace {

// The path is both what a test taps and what it looks up on screen. Areas count from 1, and the
// suffix tells the button's own picture, _0, from its highlight, _1.
std::string areaButton(int area) { return "0_moreSection/buttons/bn_focusArea_" + std::to_string(area) + "_0.png"; }
std::string highlightPicture(int area) {
  return "0_moreSection/buttons/bn_focusArea_" + std::to_string(area) + "_1.png";
}
std::string areaBackground(int area) { return "0_moreSection/bgs/bg_focusArea_" + std::to_string(area) + ".png"; }
const char* const kPrivacy = "0_moreSection/buttons/bn_privacy.png";
const char* const kMore = "0_moreSection/buttons/bn_more.png";
const char* const kClose = "0_moreSection/buttons/bn_close.png";

// Every test begins with open() and then reads the result from the node tree or from the trace.
// The helpers look at the running screen anew on each call, so they stay usable after a scene
// change.
class FocusAreasTest : public GameTest {
 protected:
  // The main menu, then this screen as the gate would open it.
  FocusAreasScene* open() {
    // This starts a new session and empties the trace, so nothing recorded before open() can
    // satisfy a later lookup. It has to come first, because showScreen replaces the scene of a
    // session already running.
    launchToMenu();
    return showScreen<FocusAreasScene>(ScreenName::kFocusAreas);
  }
  // The areas whose highlight shows, as a parent sees them.
  std::vector<int> shownHighlights() {
    std::vector<int> shown;
    // Going through the areas in ascending order lets a test compare the whole list: {4} fails
    // when no highlight shows as well as when a second one is left on.
    for (int area = 1; area <= FocusAreasScene::kAreas; ++area)
      if (countPictureOnScreen(game->screen(), highlightPicture(area)) > 0) shown.push_back(area);
    return shown;
  }
  // Valid only while this screen is the running one, since the cast gives null for any other.
  std::string backgroundPicture() { return screenAs<FocusAreasScene>()->getBackground()->pictureName(); }
  engine::Size visible() { return game->director().getVisibleSize(); }
};

TEST_F(FocusAreasTest, AFreshVisitShowsAreaOneEvenAfterAnotherWasChosen) {
  open();
  EXPECT_EQ(shownHighlights(), std::vector<int>{1});
  EXPECT_EQ(backgroundPicture(), areaBackground(1));

  // Moving off area 1 first gives the check after the return its meaning; otherwise a choice that
  // survived the visit would look the same as a reset.
  tapPicture(areaButton(4));
  EXPECT_EQ(shownHighlights(), std::vector<int>{4});
  // Away to the catalogue and back: the new visit starts again at area 1.
  tapPicture(kMore);
  EXPECT_GE(trace.find("scene.replace MoreAppsScene fade 1 0,165,249"), 0);
  // Long enough to outlast the fade, so that the cast below sees the new screen.
  game->advance(1.5);
  ASSERT_NE(screenAs<MoreAppsScene>(), nullptr);
  tapPicture("0_moreSection/buttons/bn_info.png");
  EXPECT_GE(trace.find("scene.replace FocusAreasScene fade 1 153,102,255"), 0);
  game->advance(1.5);
  ASSERT_NE(screenAs<FocusAreasScene>(), nullptr);
  EXPECT_EQ(shownHighlights(), std::vector<int>{1});
  EXPECT_EQ(backgroundPicture(), areaBackground(1));
}

TEST_F(FocusAreasTest, EachTappedAreaLeavesOnlyItsHighlightAndItsPicture) {
  FocusAreasScene* screen = open();
  Vec2 centre = screen->getBackground()->getPosition();
  int changes = trace.count("scene.replace");
  // From area 1 the first six taps each change the area, visiting all six. The last taps 4 again:
  // it must stay chosen and still sound. That tap also finds the button by its _0 picture, which
  // therefore has to remain on screen beside the highlight.
  for (int area : {3, 6, 1, 5, 2, 4, 4}) {
    SCOPED_TRACE("area " + std::to_string(area));
    int sounds = trace.count("audio.effect audio/button.mp3");
    tapPicture(areaButton(area));
    EXPECT_EQ(shownHighlights(), std::vector<int>{area});
    EXPECT_EQ(backgroundPicture(), areaBackground(area));
    EXPECT_EQ(screen->getBackground()->getPosition(), centre);  // the picture stays put
    EXPECT_EQ(trace.count("audio.effect audio/button.mp3"), sounds + 1);
  }
  EXPECT_EQ(trace.count("scene.replace"), changes);  // the areas change only the picture
}

TEST_F(FocusAreasTest, TheRingIsMirroredAboutTheVerticalCentreLine) {
  FocusAreasScene* screen = open();
  const float W = visible().width, H = visible().height;
  auto centreOf = [&](int area) { return at(areaButton(area)); };
  EXPECT_FLOAT_EQ(centreOf(3).y, H / 2);
  EXPECT_FLOAT_EQ(centreOf(6).y, H / 2);
  // Two centres mirrored about W / 2 add up to W: with W = 1080, one at 300 needs the other at
  // 780. Which of the two lies on the right is settled by the test of the fixed fractions.
  EXPECT_NEAR(centreOf(3).x + centreOf(6).x, W, 0.01);
  struct Pair {
    int left, right;
    bool above;
  } pairs[] = {{1, 2, true}, {5, 4, false}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(std::to_string(p.left) + " and " + std::to_string(p.right));
    EXPECT_FLOAT_EQ(centreOf(p.left).y, centreOf(p.right).y);
    EXPECT_NEAR(centreOf(p.left).x + centreOf(p.right).x, W, 0.01);
    EXPECT_LT(centreOf(p.left).x, W / 2);
    EXPECT_EQ(centreOf(p.left).y > H / 2, p.above);
  }
  // The upper row is as far above the middle as the lower row is below it. With the equal heights
  // checked in the loop, one button of each row is enough.
  EXPECT_NEAR(centreOf(1).y - H / 2, H / 2 - centreOf(5).y, 0.01);
  // Each highlight is its button's child, centred on it.
  for (int area = 1; area <= FocusAreasScene::kAreas; ++area) {
    EXPECT_EQ(screen->getHighlight(area)->getParent(), screen->getAreaButton(area));
    Vec2 c = centreInWorld(screen->getHighlight(area));
    EXPECT_NEAR(c.x, centreOf(area).x, 0.01);
    EXPECT_NEAR(c.y, centreOf(area).y, 0.01);
  }
}

TEST_F(FocusAreasTest, TheRingSitsAtFixedFractionsOfThePicture) {
  FocusAreasScene* screen = open();
  const float W = visible().width, H = visible().height;
  const engine::Size bg = screen->getBackground()->getBoundingBox().size;
  // With a zero width every expected x would collapse onto the centre line.
  ASSERT_GT(bg.width, 0);
  struct Spot {
    int area;
    float x, y;  // fractions of the picture's box from the screen's centre
  } spots[] = {{1, -0.18f, 0.322f}, {2, 0.18f, 0.322f},   {3, 0.306f, 0},
               {4, 0.18f, -0.322f}, {5, -0.18f, -0.322f}, {6, -0.306f, 0}};
  for (const Spot& s : spots) {
    SCOPED_TRACE("area " + std::to_string(s.area));
    // The position is in the parent's coordinates but the expected point is in the screen's, so
    // the buttons' parent must stay unshifted. For a picture 1000 wide, area 1 is expected 180
    // left of the centre.
    Vec2 p = screen->getAreaButton(s.area)->getPosition();
    EXPECT_NEAR(p.x, W / 2 + s.x * bg.width, 0.01);
    EXPECT_NEAR(p.y, H / 2 + s.y * bg.height, 0.01);
  }
  EXPECT_EQ(screen->getBackground()->getLocalZOrder(), 1);
  EXPECT_EQ(screen->getAreaButton(1)->getParent()->getLocalZOrder(), 10);
  // The search by picture ends one level deeper than getAreaButton does, hence two parents up to
  // the layer that holds the button.
  EXPECT_EQ(picture(kClose)->getParent()->getParent()->getLocalZOrder(), 10);
}

TEST_F(FocusAreasTest, CornerButtonsSitInTheirCorners) {
  open();
  const float W = visible().width, H = visible().height;
  engine::Rect privacy = boxInWorld(picture(kPrivacy)), more = boxInWorld(picture(kMore));
  // For a close button 60 wide the centre is expected at W - 60, which puts its right edge at W -
  // 30.
  engine::Rect close = boxInWorld(picture(kClose));
  EXPECT_FLOAT_EQ(privacy.minX(), 0);
  EXPECT_FLOAT_EQ(privacy.minY(), 0);
  EXPECT_FLOAT_EQ(more.maxX(), W);
  EXPECT_FLOAT_EQ(more.minY(), 0);
  // Half a button of margin from the right and the top.
  EXPECT_FLOAT_EQ(close.midX(), W - close.size.width);
  EXPECT_FLOAT_EQ(close.midY(), H - close.size.height);
}

TEST_F(FocusAreasTest, PrivacyOpensThePolicyPageAndTheScreenStays) {
  open();
  // Reaching this screen may already have reported events, so only growth from here on counts.
  size_t events = game->analytics->events.size();
  tapPicture(kPrivacy);
  int sound = trace.find("audio.effect audio/button.mp3");
  int opened = trace.find("url.open https://www.tovelark.example/privacy");
  // An absent entry is found at a negative index, so without this check a missing sound would
  // still pass the order test below.
  EXPECT_GE(sound, 0);
  EXPECT_GT(opened, sound);
  // Comparing the whole list also catches an address opened twice.
  EXPECT_EQ(*game->openedAddresses, std::vector<std::string>{"https://www.tovelark.example/privacy"});
  game->advance(1);
  EXPECT_NE(screenAs<FocusAreasScene>(), nullptr);
  EXPECT_EQ(game->analytics->events.size(), events);  // this screen reports nothing
}

}  // namespace
