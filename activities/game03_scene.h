#pragma once
// Activity 3, path tracing: twelve path pieces join a grid of three by three
// nodes, four of them taken away by one of three layouts. The child drags the
// head from the top-left node along the open pieces to the pulsing gate at the
// bottom right; lifting the finger with the head on the gate completes the
// board, a final picture fades in, the celebration plays and activity 4 follows.
#include "activities/activity_scene.h"
#include "activities/path_grid.h"

class Game03Scene : public ActivityScene {
 public:
  // What activity 3 shows to a reader.
  struct State {
    int pathLayout = 0;                     // 1..3: which four pieces are taken away
    int segmentOpen[kPathPieces + 1] = {};  // per piece S1..S12 (entry 0 unused): 1 = shown and walkable
  };

  Game03Scene() : ActivityScene(3) {}

  // The board is built with the background; these have nothing left to do.
  void fn_setStage() {}
  void fn_update() {}

  const State& state() const { return s_; }

  engine::Sprite* piece(int number) const { return number >= 1 && number <= kPathPieces ? pieces_[number] : nullptr; }
  engine::Sprite* head() const { return head_; }
  engine::Sprite* gate() const { return gate_; }
  engine::Sprite* waitingCharacter() const { return waiting_; }
  engine::Sprite* cheeringCharacter() const { return cheering_; }
  engine::Sprite* finalPicture() const { return final_; }
  bool isComplete() const { return final_ != nullptr; }

 protected:
  void loadSheets() override;
  void buildBackgroundPieces() override;
  void buildField() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch, TouchEnd how) override;

 private:
  State s_;
  void buildGrid();
  void buildGateAndCharacters(const PathGridLines& lines);
  void removeLayoutPieces();
  bool onOpenPiece(engine::Vec2 at) const;
  void completeBoard();

  engine::Sprite* pieces_[kPathPieces + 1] = {};
  engine::Sprite* head_ = nullptr;
  engine::Sprite* gate_ = nullptr;
  engine::Sprite* waiting_ = nullptr;
  engine::Sprite* cheering_ = nullptr;
  engine::Sprite* final_ = nullptr;
};
