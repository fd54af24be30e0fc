#pragma once
// The single application object: starts the game, and holds what outlives
// a screen — the music choice and the two ad-pacing counters — and the
// table of screens it was given, which every screen change reads.
#include "app/ad_pacing.h"
#include "app/music_choice.h"
#include "app/screen_table.h"
#include "engine/app/application.h"

class AppShell : public engine::Application {
 public:
  explicit AppShell(const ScreenTable& screens) : screens_(screens) {}

  MusicChoice musicChoice = MusicChoice::kOwnTunes;

  static AppShell* getDelegate();

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Advance the counters of completed and skipped activities (AdPacing).
  void incKidozCounterComplete() { AdPacing::countCompletion(); }
  void incKidozCounterAbort() { AdPacing::countSkip(); }

  const ScreenTable& screens() const { return screens_; }

 private:
  const ScreenTable& screens_;
};

// Persisted key.
inline constexpr const char* kFirstTimeKey = "firsttime";
