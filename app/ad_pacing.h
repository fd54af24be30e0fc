#pragma once
// Ad pacing over visits, kept in the store: completed activities count
// 0, 1, 2, 0 ...; skipped ones (left by prev or next before completion)
// 0, 1, 2, 3, 4, 1 ... An activity's start earns an interstitial while
// either counter stands at its wrap point.
class AdPacing {
 public:
  // Both counters back to 0, not yet flushed (the launch).
  static void reset();
  static void countCompletion();
  static void countSkip();
  // Read at every activity's start. Two completions are spent here (back to
  // 0); four skips stay until the next skip.
  static bool startEarnsInterstitial();
};

// Persisted keys.
inline constexpr const char* kCompletedCounterKey = "kidozCounter-Completed";
inline constexpr const char* kAbortedCounterKey = "kidozCounter-Aborted";
