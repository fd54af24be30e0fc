// The game playing itself: round the whole ring headless with every activity
// completed, then through the gate to the parents' screens, with the key
// moments of a gallery on the way; and the ways it reads the screen and finds a path.
#include "runner/autoplay.h"

#include <algorithm>
#include <functional>
#include <set>

#include "game_fixture.h"
#include "runner/autoplay_moves.h"
#include "runner/autoplay_path.h"

namespace {
const std::set<std::string> kEveryActivity{"Game01Scene", "Game02Scene", "Game03Scene", "Game04Scene",
                                           "Game05Scene", "Game06Scene", "Game07Scene", "Game08Scene"};
}

class AutoplayTest : public GameTest {
 protected:
  // Plays frame by frame until `done`, failing if the play gets stuck or `seconds` of game time pass.
  void playUntil(Autoplay& autoplay, const std::function<bool()>& done, double seconds) {
    double limit = game->now() + seconds;
    while (!done() && game->now() < limit) {
      ASSERT_TRUE(autoplay.step(*game)) << autoplay.error();
      game->frame();
    }
    ASSERT_TRUE(done()) << "not done after " << seconds << " s";
  }
  // The screens during whose visit a completion was counted. The count the ad
  // pacing makes at the very moment of a scene change is no completion.
  std::set<std::string> completedScreens() {
    std::set<std::string> completed;
    const auto& lines = trace.lines();
    std::string screen;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].channel == "scene.replace") screen = lines[i].fields.substr(0, lines[i].fields.find(' '));
      if (lines[i].text().rfind("log countercomplete", 0) != 0) continue;
      int change = trace.find("scene.replace", int(i));
      if (change >= 0 && lines[size_t(change)].time == lines[i].time) continue;
      completed.insert(screen);
    }
    return completed;
  }
  std::vector<std::string> problems() {
    std::vector<std::string> found;
    for (const auto& line : trace.texts("log"))
      for (const char* word : {"missing", "unreadable", "malformed"})
        if (line.find(word) != std::string::npos) found.push_back(line);
    return found;
  }
};

TEST_F(AutoplayTest, PlaysEveryActivityRoundTheRingThenVisitsTheParentsScreens) {
  struct Case {
    int width, height;
    uint64_t seed;
  };
  for (const Case& c : {Case{1280, 720, 3}, Case{800, 480, 11}, Case{2048, 1536, 5}, Case{960, 480, 4}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " seed " + std::to_string(c.seed));
    launch(c.width, c.height, c.seed);
    Autoplay autoplay(stdout);
    std::vector<std::pair<std::string, std::string>> moments;  // moment, screen then
    autoplay.onMoment([&](const std::string& moment) { moments.emplace_back(moment, screenNameOf(game->screen())); });
    playUntil(
        autoplay, [&] { return autoplay.lapDone(); }, 900);
    EXPECT_EQ(completedScreens(), kEveryActivity);
    // Home after the ring, through the gate, every focus area, the catalogue, and back.
    for (const char* screen : {"FocusAreasScene", "MoreAppsScene"})
      EXPECT_EQ(trace.count(std::string("scene.replace ") + screen), 1) << screen;
    EXPECT_EQ(trace.count("scene.replace MainMenuScene"), 3);
    EXPECT_EQ(trace.count("scene.replace Game01Scene"), 2) << "from the menu, and from the end of the ring";

    // Each key moment once, on its own screen.
    std::vector<std::pair<std::string, std::string>> expected{
        {"splash", "SplashScene"}, {"menu", "MainMenuScene"}, {"page turn", "Game01Scene"}};
    for (int n : {1, 2, 8, 3, 4, 5, 6, 7})
      for (const char* when : {" start", " mid-play", " celebration"})
        expected.emplace_back("activity " + std::to_string(n) + when, "Game0" + std::to_string(n) + "Scene");
    for (auto more :
         {std::pair{"gate", "MainMenuScene"}, {"focus areas", "FocusAreasScene"}, {"catalogue", "MoreAppsScene"}})
      expected.emplace_back(more.first, more.second);
    std::sort(expected.begin(), expected.end());
    std::sort(moments.begin(), moments.end());
    EXPECT_EQ(moments, expected);
    EXPECT_EQ(problems(), std::vector<std::string>{});
  }
}

TEST(AutoplayPath, KeepsToTheGroundAndStopsNearestTheGoal) {
  using engine::Rect;
  using engine::Vec2;
  // An L of two pieces, and a piece apart from it.
  const std::vector<Rect> ground{Rect(0, 0, 100, 20), Rect(80, 0, 20, 100), Rect(200, 0, 20, 20)};
  auto onGround = [&](Vec2 p) {
    for (const Rect& r : ground)
      if (r.containsPoint(p)) return true;
    return false;
  };
  struct Case {
    Vec2 from, to, end;  // `end` within one step of where the way stops
  };
  for (const Case& c : {Case{{10, 10}, {90, 90}, {90, 90}},     // round the corner
                        Case{{10, 10}, {210, 10}, {97, 10}},    // the far piece cannot be reached: its nearest point
                        Case{{90, 90}, {10, 10}, {10, 10}}}) {  // and back
    std::vector<Vec2> way = wayAlong(ground, c.from, c.to, 6);
    ASSERT_GE(way.size(), 2u);
    EXPECT_EQ(way.front(), c.from);
    EXPECT_NEAR(way.back().x, c.end.x, 6);
    EXPECT_NEAR(way.back().y, c.end.y, 6);
    for (size_t i = 1; i < way.size(); ++i) {
      EXPECT_TRUE(onGround(way[i])) << way[i].x << "," << way[i].y;
      EXPECT_LE(std::hypot(way[i].x - way[i - 1].x, way[i].y - way[i - 1].y), 6 * 1.5);
    }
  }
  EXPECT_TRUE(wayAlong(ground, {150, 50}, {90, 90}, 6).empty()) << "a start off the ground";
}

TEST(AutoplayReading, TheGatesWordsAndCardsInReadingOrder) {
  using autoplay::spelledDigits;
  EXPECT_EQ(spelledDigits("four, one, seven"), (std::vector<int>{4, 1, 7}));
  EXPECT_EQ(spelledDigits("NINE, TWO, THREE"), (std::vector<int>{9, 2, 3}));
  for (const char* text : {"", "one, two", "one, two, three, four", "one, ten, two", "0"})
    EXPECT_TRUE(spelledDigits(text).empty()) << text;

  // Two rows of three, given in no order; slightly uneven rows still read as rows.
  std::vector<ShownNode> cards;
  for (auto [x, y] : {std::pair{300, 98}, {100, 300}, {200, 100}, {300, 302}, {100, 101}, {200, 299}})
    cards.push_back({"card", "", engine::Rect(float(x) - 40, float(y) - 50, 80, 100)});
  std::vector<engine::Vec2> read;
  for (const ShownNode& card : autoplay::inReadingOrder(cards)) read.push_back(card.centre());
  EXPECT_EQ(read, (std::vector<engine::Vec2>{{100, 300}, {200, 299}, {300, 302}, {100, 101}, {200, 100}, {300, 98}}));
}
