#pragma once
// The game's only way to the host activity's ads: three static "()V" calls.
// A call that finds no class or method does nothing; nothing waits.
class JniHelpers {
 public:
  static void showKidozFeed();
  static void hideKidozFeed();
  static void showKidozInterstitial();
};
