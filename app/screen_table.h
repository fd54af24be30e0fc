#pragma once
// The table of screens: for each, its name, how it is built, the pictures it
// shows and where its buttons lead. Opening a screen, walking the ring of
// activities and preparing the pictures of the screens in reach all read it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Layer;
class Scene;
}  // namespace engine

// The screens opened by name; an activity is opened by its number.
enum class ScreenName { kActivity, kSplash, kMainMenu, kFocusAreas, kMoreApps };

struct ScreenRow {
  std::string name;  // the scene's name, as the trace and the dump show it
  ScreenName screen = ScreenName::kActivity;
  int activity = 0;                        // 1..8 for an activity, else 0
  int next = 0;                            // an activity's next in the ring; its prev is the one whose next it is
  engine::Layer* (*newLayer)() = nullptr;  // the screen's layer, built; null when the build fails
  std::vector<std::string> pictures;       // asset folders and single pictures, relative paths
  std::vector<std::string> leadsTo;        // screens its buttons open in one step, besides the ring
  // Screens two steps on whose pictures are made ready while it shows too
  // (the splash: the menu's play, so that no first entry of a session is cold).
  std::vector<std::string> readyAhead = {};
};

class ScreenTable {
 public:
  explicit ScreenTable(std::vector<ScreenRow> rows) : rows_(std::move(rows)) {}

  const std::vector<ScreenRow>& rows() const { return rows_; }
  // Null when there is no such row.
  const ScreenRow* named(std::string_view name) const;
  const ScreenRow* row(ScreenName screen) const;
  const ScreenRow* activity(int number) const;

  // The ring; 0 when `number` has no next, or no activity leads to it.
  int nextActivity(int number) const;
  int previousActivity(int number) const;

  // The pictures of the screen called `name` and of every screen in reach
  // in one step: prev and next for an activity, then where it leads, then
  // those it makes ready ahead.
  std::vector<std::string> picturesNear(std::string_view name) const;

  // What is wrong with the rows (a lead or a next naming no screen, an
  // activity that is not one step of a single ring), one line each.
  std::vector<std::string> problems() const;

 private:
  std::vector<ScreenRow> rows_;
};

// A new scene named after `row`, holding a new instance of its screen as its
// only child (no child when the build fails).
engine::Scene* newSceneOf(const ScreenRow& row);
