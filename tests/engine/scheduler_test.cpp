#include "engine/time/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr double kFrame = 1.0 / 60.0;
const int kOwner = 0;
}  // namespace

TEST(Scheduler, RepeatingTimerRunsTheTicksTheElapsedTimeCovers) {
  engine::Scheduler s;
  int ticks = 0;
  s.schedule(
      &kOwner, "tick", [&](float) { ++ticks; }, 0.01f);
  s.update(kFrame);  // the update it was added in only arms it
  std::vector<int> perFrame;
  for (int frame = 0; frame < 12; ++frame) {
    int before = ticks;
    s.update(kFrame);
    perFrame.push_back(ticks - before);
  }
  // 12 frames of 1/60 s cover 0.2 s: twenty 0.01 s ticks, one or two a frame.
  EXPECT_EQ(ticks, 20);
  for (int n : perFrame) EXPECT_TRUE(n == 1 || n == 2) << n;
}

TEST(Scheduler, OneShotFiresOnceAfterItsDelay) {
  engine::Scheduler s;
  int fired = 0;
  s.scheduleOnce(
      &kOwner, "once", [&](float) { ++fired; }, 1.0f);
  int frames = 0;
  while (fired == 0 && frames < 200) {
    s.update(kFrame);
    ++frames;
  }
  EXPECT_EQ(frames, 61);  // armed on the first update, then 60 frames make a second
  for (int i = 0; i < 100; ++i) s.update(kFrame);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(s.timerCount(), 0u);
}

TEST(Scheduler, TimersAddedAndRemovedInsideATickAreSafe) {
  engine::Scheduler s;
  std::vector<std::string> calls;
  int a = 0, b = 0;
  s.schedule(
      &a, "first",
      [&](float) {
        calls.push_back("first");
        s.unschedule(&a, "first");   // removes itself mid-frame: no second tick this frame
        s.unschedule(&b, "victim");  // removes one that has not run yet this frame
        s.schedule(
            &b, "added", [&](float) { calls.push_back("added"); }, 0);
      },
      0.005f);
  s.schedule(
      &b, "victim", [&](float) { calls.push_back("victim"); }, 0);
  s.update(kFrame);
  s.update(kFrame);  // "first" would tick three times in this frame if it survived
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  s.update(kFrame);  // the added timer arms,
  s.update(kFrame);  // then runs
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Scheduler, PausedOwnersWaitAndFireInOrderOfAdding) {
  engine::Scheduler s;
  std::string order;
  int x = 0, y = 0;
  s.schedule(
      &x, "x", [&](float) { order += "x"; }, 0);
  s.schedule(
      &y, "y", [&](float) { order += "y"; }, 0);
  s.update(kFrame);
  s.pause(&x);
  s.update(kFrame);
  s.resume(&x);
  s.update(kFrame);
  EXPECT_EQ(order, "yxy");
}

// Frame lengths add up a few ulps short: fifteen frames of 1/60 s make a hair
// under 0.25 s. A time that is a whole number of frames must still come in
// its own frame, or every timer would drift one frame late.
TEST(Scheduler, ATimeOfWholeFramesComesInItsOwnFrame) {
  struct Case {
    float seconds;
    bool repeats;
    int framesPerRun;
  } cases[] = {{0.25f, true, 15}, {0.5f, true, 30}, {0.5f, false, 30}, {2.0f, false, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + (c.repeats ? " repeating" : " once"));
    engine::Scheduler s;
    std::vector<int> runFrames;
    int frame = 0;
    auto run = [&](float) { runFrames.push_back(frame); };
    if (c.repeats)
      s.schedule(&kOwner, "tick", run, c.seconds);
    else
      s.scheduleOnce(&kOwner, "once", run, c.seconds);
    s.update(kFrame);  // the update it was added in only arms it
    for (frame = 1; frame <= 600; ++frame) s.update(kFrame);
    std::vector<int> expected;
    for (int at = c.framesPerRun; at <= 600 && (c.repeats || expected.empty()); at += c.framesPerRun)
      expected.push_back(at);
    EXPECT_EQ(runFrames, expected);
  }
}
