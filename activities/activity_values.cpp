/*
 * Keeps one constant row of settings per activity and hands it out by number. The rows stand in
 * order of number, not in ring order, because the lookup is a plain index. The table lasts as long
 * as the program, so a screen may hold the returned reference for its whole life, as ActivityScene
 * does.
 */
#include "activities/activity_values.h"

#include "engine/core/log.h"

namespace {
// The ring runs 1 → 2 → 8 → 3 → 4 → 5 → 6 → 7 → 1.
constexpr ActivityValues kValues[kActivityCount] = {
    // n  background             own tune                question           pause replay sound  feed  parts duck  z hide
    // next  advances next prev
    {1, "game_1/1_bg.png", "audio/bg_game1.mp3", "audio/1_qn.mp3", 2.0f, 2.0f, true, true, true, true, 5, 1.0f, 0.5f,
     false, 2, 7},
    {2, "game_2/2_bg.png", "audio/bg_game1.mp3", "audio/1_qn.mp3", 2.0f, 2.0f, true, false, false, true, 5, 1.0f, 0.5f,
     false, 8, 1},
    {3, "game_3/3_bg.png", "audio/bg_game3.mp3", "audio/3_qn.mp3", 2.5f, 2.5f, true, false, true, true, 5, 0.5f, 2.0f,
     true, 4, 8},
    {4, "game_4/4_bg.png", "audio/bg_game4.mp3", "audio/1_qn.mp3", 2.0f, 2.0f, true, false, true, true, 5, 1.0f, 0.5f,
     false, 5, 3},
    {5, "game_5/5_bg.png", nullptr, "audio/5_qn.mp3", 3.0f, 2.5f, false, false, true, false, 5, 1.0f, 0.5f, true, 6, 4},
    {6, "game_6/6_bg1.png", "audio/bg_game6.mp3", "audio/6_qn.mp3", 3.5f, 3.5f, true, false, true, true, 10, 1.0f, 0.5f,
     true, 7, 5},
    {7, "game_7/7_bg.png", "audio/bg_game7.mp3", "audio/1_qn.mp3", 2.0f, 2.0f, true, false, true, true, 5, 1.0f, 0.5f,
     false, 1, 6},
    {8, "game_5/5_bg.png", nullptr, "audio/8_qn.mp3", 2.5f, 2.5f, false, false, true, true, 5, 0.5f, 1.0f, true, 3, 2},
};
}  // namespace

const ActivityValues& activityValues(int number) {
  // Must come before the indexing: 0 would read in front of the table and 9 past its end.
  if (number < 1 || number > kActivityCount) {
    engine::log("no activity %d; using activity 1", number);
    number = 1;
  }
  // Numbers start at 1 and indexes at 0, so activity 8 is kValues[7].
  return kValues[number - 1];
}
