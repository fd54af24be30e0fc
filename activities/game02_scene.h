#pragma once
// Activity 2: two characters and a colour question. First the girl and the
// lamb are offered one after the other in the holder and dragged onto their
// outlines (three misses make the outline pulse; a placed character speaks
// when touched). After the praise a smoke covers the scene, one character is
// lifted above it, a question about it is spoken and three colour pictures
// are shown and named; tapping the right one brings back prev and next.
#include <functional>

#include "activities/activity_scene.h"

class Game02Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game02Scene";
  static constexpr int kCharacters = 2;
  static constexpr int kOptions = 3;
  static constexpr int kOptionsOpen = 10;  // `stage` while the options take taps
  enum CharacterState { kOffered = 0, kWaiting = 1, kPlaced = 2 };

  static engine::Scene* createScene();
  static Game02Scene* create();
  Game02Scene() : ActivityScene(2) {}

  void fn_setStage();
  void fn_update();
  void fn_nextQuestion();
  void fn_playQn2();
  void fn_playOption1() { playOption(1); }
  void fn_playOption2() { playOption(2); }
  void fn_playOption3() { playOption(3); }
  void fn_nextGame() override;
  void fn_hide() override {}  // this praise has no star burst to hide

  // Character 1 is the girl, character 2 the lamb.
  int ch1State = 0, ch2State = 0;
  int placeOrder[kCharacters + 1] = {};  // which character is offered first, second (entry 0 unused)
  int optionPic[kOptions + 1] = {};      // picture of option slot 1..3; picture 1 is the right one
  int questionChar = 0;                  // the character the colour question is about
  int stage = 0;                         // characters placed; kOptionsOpen while the options take taps
  int wrongDrops = 0;                    // of the character offered now
  int dragging = 0;                      // the character being dragged, 0 when none
  float holderScale[kCharacters + 1] = {};

  int& characterState(int k) { return k == 1 ? ch1State : ch2State; }
  engine::Sprite* holder() const { return holder_; }
  engine::Sprite* character(int k) const { return characters_[k]; }
  engine::Sprite* outline(int k) const { return outlines_[k]; }
  engine::Sprite* smoke() const { return smoke_; }
  engine::Sprite* optionSlot(int i) const { return options_[i]; }
  engine::TouchListener* answerListener() const { return beganOnlyListener_.get(); }

 protected:
  void loadSheets() override;
  void buildBackgroundPieces() override;
  void buildField() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  void afterPraise() override;
  void afterPrevNextReturned() override;

 private:
  // Placing phase.
  bool touchCharacter(int k, engine::Vec2 at);
  void startHint(int k);
  void dropCharacter(int k, engine::Vec2 at);
  void startLoop(int k);
  void endPlacing();
  // Colour question.
  void buildQuestionPieces();  // the smoke and the three option slots, hidden
  void playOption(int i);
  bool touchOption(engine::Vec2 at);

  engine::Sprite* holder_ = nullptr;
  engine::Sprite* characters_[kCharacters + 1] = {};
  engine::Sprite* outlines_[kCharacters + 1] = {};
  engine::Sprite* smoke_ = nullptr;
  engine::Sprite* options_[kOptions + 1] = {};
  bool answered_ = false;  // the right option has been tapped
  // Made at every touch; a touch that never ends may leave it, so it is held, never borrowed.
  engine::RefPtr<engine::TouchListener> beganOnlyListener_;
};
