#pragma once
// The single application object: starts the game, and holds what outlives
// a screen — the music choice and the two ad-pacing counters.
#include "engine/app/application.h"

class AppShell : public engine::Application {
 public:
  // 1 = the common tune for every activity, 2 = each activity's own tune.
  int musicChoice = 0;

  static AppShell* getDelegate();

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Advance the counters of completed and skipped activities.
  void incKidozCounterComplete();
  void incKidozCounterAbort();
};

// Persisted keys.
inline constexpr const char* kFirstTimeKey = "firsttime";
inline constexpr const char* kCompletedCounterKey = "kidozCounter-Completed";
inline constexpr const char* kAbortedCounterKey = "kidozCounter-Aborted";
