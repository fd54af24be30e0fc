#pragma once
// Activity 1, the sticker board: four stickers are offered one after another
// in the holder, and the child drags each onto its own frame spot. Three
// wrong drops of one sticker make its spot pulse as a hint; a placed sticker
// wiggles and speaks when touched. When all four are placed the control bar
// fades, the celebration plays, and prev and next come back.
#include "activities/activity_scene.h"

class Game01Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game01Scene";
  static constexpr int kStickers = 4;
  static constexpr int kComplete = 10;  // `stage` once the board is complete
  enum StickerState { kOffered = 0, kWaiting = 1, kPlaced = 2 };

  static engine::Scene* createScene();
  static Game01Scene* create();
  Game01Scene() : ActivityScene(1) {}

  void fn_setStage();
  void fn_update();

  // Indexed by sticker 1..4 (entry 0 unused), as the board names them.
  int stickerState[kStickers + 1] = {};
  int pictureOrder[kStickers + 1] = {};  // picture of sticker k and of spot k
  int placeOrder[kStickers + 1] = {};    // which sticker is offered first .. fourth
  int stage = 0;                         // stickers placed, 0..4; kComplete when done
  int wrongDrops = 0;                    // of the sticker offered now
  int dragging = 0;                      // sticker being dragged, 0 when none
  float stickerScale[kStickers + 1] = {};

  engine::Sprite* holder() const { return holder_; }
  engine::Sprite* sticker(int k) const { return stickers_[k]; }
  engine::Sprite* spot(int k) const { return spots_[k]; }

 protected:
  void buildField() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  void afterPrevNextReturned() override;

 private:
  void startHint(int k);
  void wiggle(int k);
  void dropSticker(int k, engine::Vec2 at);
  void completeBoard();

  engine::Sprite* holder_ = nullptr;
  engine::Sprite* stickers_[kStickers + 1] = {};
  engine::Sprite* spots_[kStickers + 1] = {};
  // Made at every touch and removed when it ends: held, so a late move never reaches a freed trail.
};
