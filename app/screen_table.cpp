/*
 * Answers lookups over the rows by linear search, and builds the ring of activities from each
 * row's `next` alone. The picture list and the consistency check both rest on these lookups, in
 * which a missing row is a null pointer and a missing activity is 0, so the results can be chained
 * without tests in between.
 */
#include "app/screen_table.h"

#include <algorithm>

#include "engine/scene/layer.h"

const ScreenRow* ScreenTable::named(std::string_view name) const {
  for (const ScreenRow& r : rows_)
    if (r.name == name) return &r;
  return nullptr;
}

const ScreenRow* ScreenTable::row(ScreenName screen) const {
  if (screen == ScreenName::kActivity) return nullptr;  // activities are known by their number
  for (const ScreenRow& r : rows_)
    if (r.screen == screen) return &r;
  return nullptr;
}

const ScreenRow* ScreenTable::activity(int number) const {
  // Rows that are not activities hold 0 here, so without this test 0 would find the first of them.
  if (number == 0) return nullptr;
  for (const ScreenRow& r : rows_)
    if (r.activity == number) return &r;
  return nullptr;
}

int ScreenTable::nextActivity(int number) const {
  const ScreenRow* r = activity(number);
  return r && activity(r->next) ? r->next : 0;
}

int ScreenTable::previousActivity(int number) const {
  // The step back is not stored but searched for: in a ring 1, 2, 3 the activity before 1 is 3,
  // the one whose `next` is 1. If several lead here, the first row wins.
  if (!activity(number)) return 0;
  for (const ScreenRow& r : rows_)
    if (r.activity != 0 && r.next == number) return r.activity;
  return 0;
}

namespace {
void append(std::vector<std::string>& to, const ScreenRow* row) {
  if (row) to.insert(to.end(), row->pictures.begin(), row->pictures.end());
}
}  // namespace

std::vector<std::string> ScreenTable::picturesNear(std::string_view name) const {
  std::vector<std::string> pictures;
  const ScreenRow* here = named(name);
  if (!here) return pictures;
  // The screen's own pictures come first. Nothing removes duplicates: a folder shared by
  // neighbouring screens is listed once for each.
  append(pictures, here);
  if (here->activity != 0) {
    // At a broken end of the ring the number is 0, which finds no row and appends nothing.
    append(pictures, activity(previousActivity(here->activity)));
    append(pictures, activity(nextActivity(here->activity)));
  }
  for (const std::string& next : here->leadsTo) append(pictures, named(next));
  for (const std::string& later : here->readyAhead) append(pictures, named(later));
  return pictures;
}

std::vector<std::string> ScreenTable::problems() const {
  std::vector<std::string> found;
  int activities = 0;
  for (const ScreenRow& r : rows_) {
    if (std::count_if(rows_.begin(), rows_.end(), [&](const ScreenRow& o) { return o.name == r.name; }) > 1)
      found.push_back(r.name + " has more than one row");
    for (const std::string& next : r.leadsTo)
      if (!named(next)) found.push_back(r.name + " leads to " + next + ", which is no screen");
    for (const std::string& later : r.readyAhead)
      if (!named(later)) found.push_back(r.name + " makes " + later + " ready ahead, which is no screen");
    if (r.activity == 0) continue;
    ++activities;
    if (!activity(r.next)) found.push_back(r.name + "'s next is " + std::to_string(r.next) + ", which is no activity");
    // A row naming itself as its next counts too, so a lone activity passes with a ring of one.
    int leadingHere = int(std::count_if(rows_.begin(), rows_.end(),
                                        [&](const ScreenRow& o) { return o.activity && o.next == r.activity; }));
    if (leadingHere != 1)
      found.push_back(r.name + " is the next of " + std::to_string(leadingHere) + " activities, not one");
  }
  // One ring through them all, not two smaller ones.
  if (activities > 0 && found.empty()) {
    // The walk runs only when nothing was found so far: every `next` then exists and each activity
    // has exactly one before it, so the walk must come back to its start. With 1 and 2 leading to
    // each other, and 3 and 4 likewise, it closes after 2 steps of 4 and is reported.
    int first = 0, steps = 0;
    for (const ScreenRow& r : rows_)
      if (r.activity) first = first ? first : r.activity;
    int at = first;
    do {
      at = nextActivity(at);
      ++steps;
    } while (at != first && steps <= activities);
    if (steps != activities)
      found.push_back("the ring from activity " + std::to_string(first) + " closes after " + std::to_string(steps) +
                      " of " + std::to_string(activities) + " activities");
  }
  return found;
}

engine::Scene* newSceneOf(const ScreenRow& row) {
  engine::Scene* scene = engine::Scene::create();
  scene->setScreenName(row.name);
  // A row without a builder is treated like a build that fails.
  if (engine::Layer* layer = row.newLayer ? row.newLayer() : nullptr) scene->addChild(layer);
  return scene;
}
