#pragma once
// The single application object: starts the game, and holds what outlives
// a screen — the music choice and the two ad-pacing counters.
#include "app/ad_pacing.h"
#include "app/music_choice.h"
#include "engine/app/application.h"

class AppShell : public engine::Application {
 public:
  MusicChoice musicChoice = MusicChoice::kOwnTunes;

  static AppShell* getDelegate();

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Advance the counters of completed and skipped activities (AdPacing).
  void incKidozCounterComplete() { AdPacing::countCompletion(); }
  void incKidozCounterAbort() { AdPacing::countSkip(); }
};

// Persisted key.
inline constexpr const char* kFirstTimeKey = "firsttime";
