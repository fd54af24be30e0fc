#pragma once
// The drag-to-target play of activities 1, 2, 4 and 7: the pieces of the
// activity's table are offered one at a time, in a random order, in the
// holder; the child drags each onto its own target. A right drop snaps it in
// place (and starts its loop); a wrong drop sends it back, and after three of
// them the target pulses as a hint once the piece is picked up again. A placed
// piece speaks when tapped (wiggling, where the table says so). A drag taken
// away by the system ends quietly. When all are placed the control bar fades,
// the celebration plays, and prev and next come back; an activity may put its
// own step after the play (afterPlay, touchOutsidePieces).
#include "activities/activity_scene.h"
#include "activities/drag_table.h"

// What a drag board shows to a reader: each piece's state, the orders drawn
// at the build, the count of placed pieces and wrong drops.
struct DragBoardState {
  enum Piece { kNotOffered = 0, kOffered = 1, kPlaced = 2 };
  int count = 0;
  Piece pieces[kMaxDragPieces + 1] = {};    // indexed 1..count
  int placeOrder[kMaxDragPieces + 1] = {};  // which piece is offered first .. last
  int pictures[kMaxDragPieces + 1] = {};    // the picture number of piece k (k itself unless shuffled)
  int placed = 0;
  int wrongDrops = 0;        // of the piece offered now
  int dragging = 0;          // the piece being dragged, 0 when none
  engine::Vec2 takenAt;      // where the finger took the piece being dragged
  bool dragged = false;      // it has moved further than a tap's wobble from there: only then is its drop judged
  bool piecesAnswer = true;  // false from the end of play until the activity lets them answer again
  // All pieces placed: the end of play has begun.
  bool playOver() const { return count > 0 && placed == count; }
  int offered() const {
    for (int k = 1; k <= count; ++k)
      if (pieces[k] == kOffered) return k;
    return 0;
  }
};

class DragBoardScene : public ActivityScene {
 public:
  DragBoardScene(int number, const DragTable& table) : ActivityScene(number), table_(table) {}

  const DragBoardState& state() const { return state_; }
  const DragTable& table() const { return table_; }
  engine::Sprite* holder() const { return holder_; }
  engine::Sprite* target(int k) const { return targets_[k]; }
  engine::Sprite* piece(int k) const { return pieces_[k]; }
  engine::Sprite* heart() const { return heart_; }  // null when the table has none

 protected:
  void loadSheets() override;
  void buildField() override;
  void afterPrevNextReturned() override;
  // Every phase of a touch: offer, drag, drop, or a drag taken away.
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch, TouchEnd how) override;

  // The end of play, once the last piece is placed: the holder fades, the
  // control bar closes, the visit counts as completed, the celebration follows.
  virtual void afterPlay();
  // A touch that no piece took (or that came while the pieces do not answer).
  virtual void touchOutsidePieces(engine::Vec2) {}
  // Whether placed pieces answer touches (and the star trail follows the finger).
  void setPiecesAnswer(bool answer) { state_.piecesAnswer = answer; }

 private:
  const DragPiece& role(int k) const { return table_.pieces[k]; }
  void buildBoard();
  void offerNext();
  bool touchPiece(int k, engine::Vec2 at);
  bool movedAway(engine::Vec2 at) const;
  void startHint(int k);
  void stopHint(int k);
  void tapPlaced(int k);
  void drop(int k, engine::Vec2 at);
  void sendHome(int k);
  void putBackUnjudged(int k);
  void startLoop(int k);
  void showHeart();

  const DragTable& table_;
  DragBoardState state_;
  engine::Sprite* holder_ = nullptr;
  engine::Sprite* targets_[kMaxDragPieces + 1] = {};
  engine::Sprite* pieces_[kMaxDragPieces + 1] = {};
  engine::Sprite* heart_ = nullptr;
  float fit_ = 1;  // the targets' and placed pieces' size: below 1 where the board is fitted to a short screen
};
