// A question's time in the voice table (max_s, which the audio check holds every built line
// to) is no longer than the game gives it: each activity's tune starts that long after its
// opening question. A table edit that lets a question run into the tune fails here, against
// the game's own timing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "activities/activity_values.h"

namespace fs = std::filesystem;

namespace {

// file -> max_s of every row of assets/audio/voices.tsv that gives one.
std::map<std::string, float> tableTimes(const fs::path& table) {
  std::map<std::string, float> times;
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (cells.size() == 7 && !cells[6].empty()) times[cells[0]] = std::stof(cells[6]);
  }
  return times;
}

TEST(QuestionSlots, EveryOpeningQuestionFitsBeforeItsActivitysTune) {
  const auto times = tableTimes(fs::path(TOVELARK_SOURCE_DIR) / "assets/audio/voices.tsv");
  for (int n = 1; n <= kActivityCount; ++n) {
    const ActivityValues& v = activityValues(n);
    SCOPED_TRACE(testing::Message() << "activity " << n << ", " << v.question);
    const std::string file = v.question;
    auto it = times.find(file);
    ASSERT_NE(it, times.end()) << "the voice table gives no max_s for it";
    EXPECT_GT(it->second, 0.f);
    EXPECT_LE(it->second, v.pauseBeforeTune);
  }
}

}  // namespace
