/*
 * Plays random input against one game after another until the wanted game time is spent, then
 * reports whether the run held up. runMonkey gives the monkey one step before each frame, watches
 * how long the screen's name stays the same and reads the live heap at intervals. The monkey, the
 * heap samples and the visit counts outlive the single launches, while the game session is built
 * anew for each. heapGrowth judges the samples once play is over, unless a screen has already
 * failed the run.
 */
#include "runner/monkey_run.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runner/live_heap.h"
#include "runner/monkey.h"
#include "runner/scene_query.h"

namespace {
constexpr double kSampleEvery = 60;          // seconds of game time between heap samples
constexpr double kStuckAfter = 20 * 60;      // one screen this long: no way off it
constexpr size_t kAllowedGrowth = 4u << 20;  // live heap (about 0.5 MiB), first quarter to last
constexpr size_t kMinimumSamples = 8;

std::string megabytes(size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", double(bytes) / (1 << 20));
  return text;
}

}  // namespace

// Growth: the least of the last quarter's samples against the most of the
// first quarter's (after the first visit to every screen warms the caches).
std::string heapGrowth(const std::vector<size_t>& samples) {
  // Twenty samples drop 4 and keep 16, so a quarter is 4: the most of samples 5 to 8 is set
  // against the least of samples 17 to 20.
  size_t warm = samples.size() / 5;
  std::vector<size_t> kept(samples.begin() + long(warm), samples.end());
  // With 8 or more kept, a quarter holds at least two, so neither range below is empty. That takes
  // 9 samples; fewer pass unjudged.
  if (kept.size() < kMinimumSamples) return {};
  size_t quarter = kept.size() / 4;
  size_t first = *std::max_element(kept.begin(), kept.begin() + long(quarter));
  size_t last = *std::min_element(kept.end() - long(quarter), kept.end());
  if (last <= first + kAllowedGrowth) return {};
  return "the live heap grew from " + megabytes(first) + " to " + megabytes(last);
}

int runMonkey(GameSessionOptions session, double seconds, uint64_t seed, std::FILE* out) {
  session.headless = true;
  session.recordServices = false;
  session.openAddresses = false;
  // The first launch takes the plain seed; the XOR gives the monkey a different one, still fixed
  // by the same argument.
  Monkey monkey(seed ^ 0x9e3779b97f4a7c15ull);
  double played = 0, nextSample = kSampleEvery;
  int launches = 0;
  std::vector<size_t> heap;
  std::map<std::string, int> visits;
  std::string failure;
  while (played < seconds && failure.empty()) {
    session.seed = seed + uint64_t(launches++);
    auto game = std::make_unique<GameSession>(session);
    game->launch();
    std::string screen;
    double screenSince = 0;
    while (!game->ended() && played + game->now() < seconds) {
      monkey.step(*game);
      game->frame();
      double now = game->now();
      std::string shown = screenNameOf(game->screen());
      if (shown != screen) {
        // The time limit goes by the name alone: a new screen of the same name does not restart
        // it.
        screen = shown;
        screenSince = now;
        ++visits[shown];
      } else if (now - screenSince > kStuckAfter) {
        failure = "no way off " + screen + " in " + std::to_string(int(kStuckAfter / 60)) + " minutes";
        break;
      }
      if (played + now >= nextSample) {
        nextSample += kSampleEvery;
        // Emptied before the reading, so that its entries do not count as growth.
        if (game->openedAddresses) game->openedAddresses->clear();
        heap.push_back(liveHeapBytes());
      }
    }
    played += game->now();
  }
  if (failure.empty()) failure = heapGrowth(heap);

  std::fprintf(out, "monkey: seed %llu, frame %dx%d, %.0f s of game time in %d launches, %llu events\n",
               static_cast<unsigned long long>(seed), session.frameWidth, session.frameHeight, played, launches,
               static_cast<unsigned long long>(monkey.events()));
  std::fprintf(out, "monkey: screens entered:");
  for (auto& [name, count] : visits) std::fprintf(out, " %s %d", name.empty() ? "(none)" : name.c_str(), count);
  std::fprintf(out, "\n");
  if (!heap.empty())
    std::fprintf(out, "monkey: live heap %s at the first sample, %s at the last\n", megabytes(heap.front()).c_str(),
                 megabytes(heap.back()).c_str());
  if (!failure.empty()) {
    std::fprintf(out, "monkey: FAILED: %s\n", failure.c_str());
    return 5;
  }
  std::fprintf(out, "monkey: held up\n");
  return 0;
}
