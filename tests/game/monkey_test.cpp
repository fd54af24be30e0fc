// The monkey through the real executable: a seeded run holds up on every
// frame size and repeats exactly.
#include <gtest/gtest.h>

#include <filesystem>

#include "runner/monkey_run.h"
#include "runner_support.h"

TEST(Monkey, ASeededRunHoldsUpAndRepeatsExactly) {
  auto dir = std::filesystem::temp_directory_path() / ("tovelark_monkey_" + std::to_string(getpid()));
  for (const char* frame : {"1280x720", "2048x1536", "800x480"}) {
    // Both runs have to start from an empty data directory, because stored values such as the
    // first-launch flag change what a launch does.
    std::filesystem::remove_all(dir);
    std::string args = std::string("--monkey --seed 7 --seconds 300 --frame ") + frame + " --data-dir " + dir.string();
    RunResult first = runTovelark(args);
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("monkey: held up"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(std::string("frame ") + frame + ", 300 s of game time in "), std::string::npos)
        << first.out;
    std::filesystem::remove_all(dir);
    RunResult second = runTovelark(args);
    // The whole output is compared, so whatever the runner prints may depend on its arguments and
    // data alone.
    EXPECT_EQ(second.out, first.out) << frame;
  }
  std::filesystem::remove_all(dir);
  RunResult withScript = runTovelark("--monkey --data-dir " + dir.string(), "wait 1\n");
  // A script together with --monkey is refused with exit status 2.
  EXPECT_EQ(withScript.status, 2) << withScript.out;
  std::filesystem::remove_all(dir);
}

// The SDL devices: the same play, with every picture decoded and every sound
// mixed (its heap samples hold pixels, so only the outcome is compared).
TEST(Monkey, ARunOnTheSdlDevicesHoldsUp) {
  auto dir = std::filesystem::temp_directory_path() / ("tovelark_monkey_sdl_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  RunResult run = runTovelark("--monkey --sdl-devices --seed 7 --seconds 120 --data-dir " + dir.string());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("monkey: held up"), std::string::npos) << run.out;
  // The devices are accepted with --monkey, but with --headless they end in status 2 and a
  // message.
  RunResult alone = runTovelark("--headless --sdl-devices --data-dir " + dir.string());
  EXPECT_EQ(alone.status, 2) << alone.out;
  EXPECT_NE(alone.out.find("--sdl-devices goes with --monkey"), std::string::npos) << alone.out;
  std::filesystem::remove_all(dir);
}

// heapGrowth returns an empty text when the samples show no lasting growth. The leak adds 64 KiB
// per sample, about 37 MiB over 600, and must be found, though it is far smaller than the harmless
// spikes to 200 MiB.
TEST(Monkey, OnlyAHeapThatKeepsGrowingFailsTheRun) {
  constexpr size_t kMiB = 1 << 20;
  // Builds a series by asking bytesAt for the heap size at each index.
  auto samples = [](size_t count, auto bytesAt) {
    std::vector<size_t> s;
    for (size_t i = 0; i < count; ++i) s.push_back(bytesAt(i));
    return s;
  };
  struct Case {
    const char* what;
    std::vector<size_t> samples;
    bool fails;
  } cases[] = {
      {"flat", samples(600, [](size_t) { return 5 * kMiB; }), false},
      {"caches filling in the first minutes", samples(600, [](size_t i) { return (i < 60 ? i : 60) * kMiB; }), false},
      {"a late spike that is let go", samples(600, [](size_t i) { return (i % 100 == 99 ? 200 : 5) * kMiB; }), false},
      {"a leak of 64 KiB a minute", samples(600, [](size_t i) { return 5 * kMiB + i * 64 * 1024; }), true},
      {"too short to tell", samples(8, [](size_t i) { return i * 100 * kMiB; }), false},
  };
  for (const Case& c : cases) {
    std::string growth = heapGrowth(c.samples);
    EXPECT_EQ(!growth.empty(), c.fails) << c.what << ": " << growth;
    if (c.fails) {
      // rfind with position 0 can match only at the start, so this tests the prefix.
      EXPECT_EQ(growth.rfind("the live heap grew from ", 0), 0u) << growth;
    }
  }
}
