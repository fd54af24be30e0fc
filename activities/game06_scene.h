#pragma once
// Activity 6, tap the lambs: six lambs hide behind two hills, three in a back
// row and three in a front row. One at a time pops up for two seconds, never
// the one shown just before; a tapped lamb bleats, fades and colours the next
// head on the score bar, an untapped one ducks again. Ten hits end the game:
// the score bar slides away, a final picture fades in, the celebration plays
// and activity 7 follows.
#include "activities/activity_scene.h"
#include "engine/action/action.h"

class Game06Scene : public ActivityScene {
 public:
  static constexpr int kLambs = 6;
  static constexpr int kHitsToWin = 10;

  // What activity 6 shows to a reader.
  struct State {
    // Indexed by lamb 1..6 (entry 0 unused): 1, 2, 3 the back row, 4, 5, 6 the front row, left to right.
    int lambUp[kLambs + 1] = {};  // 1 while that lamb is up and may be tapped
    int currentLamb = 0;          // popped last by fn_setStage
    int lastLamb = 0;             // shown last (ducked or tapped); 0 before the first
    int hits = 0;                 // lambs tapped so far, 0..10
    int popSounds = 0;            // 1 = the lambs' up and down sounds play
    float headWidth = 0, headGap = 0;
  };

  static constexpr int kNumber = 6;  // in the ring
  Game06Scene() : ActivityScene(kNumber) {}

  void fn_playBG() override;
  void fn_showHUD();   // the score bar and heads slide up into view
  void fn_hideHUD();   // and down out of it again
  void fn_setStage();  // pops the next lamb
  void fn_hideLamb();  // the lamb up was not tapped: it ducks, then the next pops
  void fn_updateHUD();
  void fn_resetLamb();

  const State& state() const { return s_; }

  engine::Sprite* lamb(int k) const { return k >= 1 && k <= kLambs ? lambs_[k] : nullptr; }
  engine::Sprite* head(int i) const { return i >= 1 && i <= kHitsToWin ? heads_[i] : nullptr; }
  engine::Sprite* scoreBar() const { return scoreBar_; }
  engine::Sprite* backHill() const { return backHill_; }
  engine::Sprite* frontHill() const { return frontHill_; }
  engine::Sprite* finalPicture() const { return final_; }
  // The pending duck of the lamb that is up; null when none is pending.
  engine::Action* hideAction() const { return hideAction_.get(); }
  // How far lamb k rises above its hiding place.
  float lift(int k) const;

 protected:
  void loadSheets() override;
  void buildBackgroundPieces() override;
  std::vector<engine::DelayedCall> introStepsAfterTune() override;
  // The replayed question is not drowned by the lambs.
  Replay replay() override;
  bool onTouchBegan(engine::Touch* touch) override;

 private:
  State s_;
  void buildScenery();
  void buildLambs();
  void buildScoreBar();
  void moveScoreBar(float dy);
  void hitLamb(int k);
  void endGame();

  engine::Sprite* backHill_ = nullptr;
  engine::Sprite* frontHill_ = nullptr;
  engine::Sprite* lambs_[kLambs + 1] = {};
  engine::Sprite* scoreBar_ = nullptr;
  engine::Sprite* heads_[kHitsToWin + 1] = {};
  engine::Sprite* final_ = nullptr;
  // Held, so stopping it after it has run (or been stopped) never reaches a freed action.
  engine::RefPtr<engine::Action> hideAction_;
};
