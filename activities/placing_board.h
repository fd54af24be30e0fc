#pragma once
// The placing play of activities 4 and 7: five characters are offered one at
// a time, in a random order, in the holder; the child drags each onto its own
// outline. A right drop snaps it in place and starts its loop; a wrong drop
// sends it back, and three of them make the outline pulse as a hint. A placed
// character speaks when tapped. When all five are placed the control bar
// fades, the celebration plays, and prev and next come back. The cast (see
// placing_cast.h) holds everything the two activities do differently.
#include "activities/activity_scene.h"
#include "activities/placing_cast.h"

class PlacingBoardScene : public ActivityScene {
 public:
  static constexpr int kCharacters = kPlacingCharacters;
  static constexpr int kComplete = 10;  // `stage` once all five are placed
  enum CharState { kOffered = 0, kNotOffered = 1, kPlaced = 2 };

  PlacingBoardScene(int number, const PlacingCast& cast) : ActivityScene(number), cast_(cast) {}

  void fn_setStage();
  void fn_update();

  // Indexed by character 1..5 (entry 0 unused).
  int charState[kCharacters + 1] = {};
  int placeOrder[kCharacters + 1] = {};  // which character is offered first .. fifth
  int stage = 0;                         // characters placed, 0..5; kComplete when done
  int wrongDrops = 0;                    // of the character offered now
  int dragging = 0;                      // character being dragged, 0 when none
  float holderScale[kCharacters + 1] = {};

  const PlacingCast& cast() const { return cast_; }
  engine::Sprite* holder() const { return holder_; }
  engine::Sprite* outline(int k) const { return outlines_[k]; }
  engine::Sprite* character(int k) const { return characters_[k]; }
  engine::Sprite* heart() const { return heart_; }  // null when the cast has none
  // The listener of the play after the celebration (taps only); null before.
  engine::TouchListener* tapListener() const { return tapListener_.get(); }

 protected:
  void buildField() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  void afterPrevNextReturned() override;

 private:
  const PlacingCharacter& role(int k) const { return cast_.characters[k]; }
  // The cast's frames replace whatever sheets an earlier screen left cached.
  void loadSheets() override;
  void startHint(int k);
  void stopHint(int k);
  void speak(int k);
  void dropCharacter(int k, engine::Vec2 at);
  void startLoop(int k);
  void showHeart();
  void completeBoard();

  const PlacingCast& cast_;
  engine::Sprite* holder_ = nullptr;
  engine::Sprite* outlines_[kCharacters + 1] = {};
  engine::Sprite* characters_[kCharacters + 1] = {};
  engine::Sprite* heart_ = nullptr;
  // Made at every touch and removed when it ends: held, so a late move never reaches a freed trail.
  engine::RefPtr<engine::TouchListener> tapListener_;
};
