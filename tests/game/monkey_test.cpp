// The monkey through the real executable: a seeded run holds up on every
// frame size and repeats exactly.
#include <gtest/gtest.h>

#include <filesystem>

#include "runner_support.h"

TEST(Monkey, ASeededRunHoldsUpAndRepeatsExactly) {
  auto dir = std::filesystem::temp_directory_path() / ("tovelark_monkey_" + std::to_string(getpid()));
  for (const char* frame : {"1280x720", "2048x1536", "800x480"}) {
    std::filesystem::remove_all(dir);
    std::string args = std::string("--monkey --seed 7 --seconds 300 --frame ") + frame + " --data-dir " + dir.string();
    RunResult first = runTovelark(args);
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("monkey: held up"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(std::string("frame ") + frame + ", 300 s of game time in "), std::string::npos) << first.out;
    std::filesystem::remove_all(dir);
    RunResult second = runTovelark(args);
    EXPECT_EQ(second.out, first.out) << frame;
  }
  std::filesystem::remove_all(dir);
  RunResult withScript = runTovelark("--monkey --data-dir " + dir.string(), "wait 1\n");
  EXPECT_EQ(withScript.status, 2) << withScript.out;
  std::filesystem::remove_all(dir);
}
