// The table of screens: the ring's prev is derived from next, the pictures in
// reach of a screen, and the faults a table can have.
#include "app/screen_table.h"

#include <gtest/gtest.h>

#include "screens/game_screens.h"

namespace {
using Pictures = std::vector<std::string>;

ScreenRow screen(const char* name, ScreenName which, std::vector<std::string> leadsTo = {}) {
  ScreenRow row;
  row.name = name;
  row.screen = which;
  row.leadsTo = std::move(leadsTo);
  return row;
}
ScreenRow activity(const char* name, int number, int next) {
  ScreenRow row;
  row.name = name;
  row.activity = number;
  row.next = next;
  return row;
}

// Three activities in a ring 1 -> 3 -> 2 -> 1, a menu they all lead to, and
// a first screen that leads to the menu and makes the menu's play ready too.
ScreenTable smallRing() {
  return ScreenTable({
      {.name = "First",
       .screen = ScreenName::kSplash,
       .pictures = {"first"},
       .leadsTo = {"Menu"},
       .readyAhead = {"One"}},
      {.name = "Menu", .screen = ScreenName::kMainMenu, .pictures = {"menu"}, .leadsTo = {"One"}},
      {.name = "One", .activity = 1, .next = 3, .pictures = {"common", "one"}, .leadsTo = {"Menu"}},
      {.name = "Two", .activity = 2, .next = 1, .pictures = {"two"}, .leadsTo = {"Menu"}},
      {.name = "Three", .activity = 3, .next = 2, .pictures = {"three"}, .leadsTo = {"Menu"}},
  });
}
}  // namespace

TEST(ScreenTable, PrevIsTheActivityWhoseNextItIs) {
  ScreenTable table = smallRing();
  struct Case {
    int number, next, prev;
  } cases[] = {{1, 3, 2}, {3, 2, 1}, {2, 1, 3}, {4, 0, 0}, {0, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.nextActivity(c.number), c.next) << c.number;
    EXPECT_EQ(table.previousActivity(c.number), c.prev) << c.number;
  }
}

TEST(ScreenTable, PicturesNearAScreenAreItsOwnThenPrevNextWhereItLeadsAndWhatItMakesReady) {
  ScreenTable table = smallRing();
  EXPECT_EQ(table.picturesNear("First"), (Pictures{"first", "menu", "common", "one"}));
  EXPECT_EQ(table.picturesNear("One"), (Pictures{"common", "one", "two", "three", "menu"}));
  EXPECT_EQ(table.picturesNear("Menu"), (Pictures{"menu", "common", "one"}));
  EXPECT_EQ(table.picturesNear("Nowhere"), Pictures{});
}

// Activities are reached by number only: the name kActivity finds no row.
TEST(ScreenTable, ScreensAreFoundByNameAndActivitiesByNumber) {
  ScreenTable table = smallRing();
  ASSERT_NE(table.row(ScreenName::kMainMenu), nullptr);
  EXPECT_EQ(table.row(ScreenName::kMainMenu)->name, "Menu");
  EXPECT_EQ(table.row(ScreenName::kActivity), nullptr);
  EXPECT_EQ(table.row(ScreenName::kFocusAreas), nullptr);
  ASSERT_NE(table.activity(3), nullptr);
  EXPECT_EQ(table.activity(3)->name, "Three");
  EXPECT_EQ(table.activity(0), nullptr);
}

TEST(ScreenTable, AFaultyTableNamesEachFault) {
  struct Case {
    const char* what;
    std::vector<ScreenRow> rows;
    std::vector<std::string> problems;
  } cases[] = {
      {"a lead to no screen",
       {screen("Menu", ScreenName::kMainMenu, {"Gone"})},
       {"Menu leads to Gone, which is no screen"}},
      {"a next that is no activity",
       {activity("One", 1, 1), activity("Two", 2, 5)},
       {"Two's next is 5, which is no activity", "Two is the next of 0 activities, not one"}},
      {"two activities with one next, so one has no prev",
       {activity("One", 1, 2), activity("Two", 2, 1), activity("Three", 3, 1)},
       {"One is the next of 2 activities, not one", "Three is the next of 0 activities, not one"}},
      {"two rings",
       {activity("One", 1, 2), activity("Two", 2, 1), activity("Three", 3, 3)},
       {"the ring from activity 1 closes after 2 of 3 activities"}},
      {"making no screen ready",
       {{.name = "Menu", .screen = ScreenName::kMainMenu, .pictures = {}, .leadsTo = {}, .readyAhead = {"Gone"}}},
       {"Menu makes Gone ready ahead, which is no screen"}},
      {"a name twice",
       {screen("Menu", ScreenName::kMainMenu), screen("Menu", ScreenName::kSplash)},
       {"Menu has more than one row", "Menu has more than one row"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenTable(c.rows).problems(), c.problems) << c.what;
  EXPECT_EQ(smallRing().problems(), std::vector<std::string>{});
}

// Every lead of the game's screens names one, and one ring runs through all eight activities.
TEST(ScreenTable, TheGamesTableIsWhole) {
  EXPECT_EQ(gameScreens().problems(), std::vector<std::string>{});
  int activities = 0;
  for (const ScreenRow& row : gameScreens().rows()) activities += row.activity != 0;
  EXPECT_EQ(activities, 8);
}
