#pragma once
// Playing a drag board (activities 1, 2, 4 and 7) through the real game: the
// offered piece, its target, drags from the holder and taps on placed pieces
// at a point no lower-numbered piece covers.
#include <set>
#include <string>
#include <vector>

#include "activities/drag_board.h"
#include "activity_fixture.h"
#include "app/numbered_path.h"
#include "engine/scene/particle_system.h"

class DragBoardTest : public ActivityTest {
 protected:
  DragBoardScene* openBoard(int activityNumber, uint64_t seed = 1) {
    openActivity(activityNumber, seed);
    return board();
  }
  DragBoardScene* board() { return screenAs<DragBoardScene>(); }
  // What a node shows over `seconds`, frame by frame: the pictures in the
  // order shown, and for how many frames each stayed.
  struct Showing {
    std::vector<std::string> pictures;
    std::vector<int> frames;
  };
  Showing watch(engine::Node* node, double seconds) {
    Showing seen;
    for (double t = 0; t < seconds; t += kFrame) {
      game->advance(kFrame);
      std::string now = node->pictureName();
      if (seen.pictures.empty() || seen.pictures.back() != now) {
        seen.pictures.push_back(now);
        seen.frames.push_back(0);
      }
      ++seen.frames.back();
    }
    return seen;
  }
  static constexpr double kFrame = 1 / 60.0;
  int offered() { return board()->state().offered(); }
  // A point given in fractions of the background picture's box, from the view's centre.
  engine::Vec2 onBackground(const std::string& background, engine::Vec2 fraction) {
    engine::Size bg = picture(background)->getBoundingBox().size;
    engine::Size view = board()->getContentSize();
    return {view.width / 2 + fraction.x * bg.width, view.height / 2 + fraction.y * bg.height};
  }
  // As built: the holder fills the view's lower-right corner and every piece
  // waits in it, only the first offered shown.
  void expectEveryPieceInTheCornerHolder() {
    DragBoardScene* b = board();
    engine::Rect holder = b->holder()->getBoundingBox();
    EXPECT_FLOAT_EQ(holder.maxX(), b->getContentSize().width);
    EXPECT_FLOAT_EQ(holder.minY(), 0);
    for (int k = 1; k <= b->state().count; ++k) {
      EXPECT_EQ(b->piece(k)->getPosition(), b->holder()->getPosition()) << "piece " << k;
      EXPECT_EQ(b->piece(k)->isVisible(), k == b->state().placeOrder[1]) << "piece " << k;
    }
  }
  engine::Vec2 holderAt() { return centreInWorld(board()->holder()); }
  engine::Vec2 outlineAt(int k) { return centreInWorld(board()->target(k)); }
  // Lower left: on no target, piece, holder, slot or button, and beside the ad badge.
  engine::Vec2 emptyPlace() { return {30, 30}; }
  // With `placed` pieces down, the next of the drawn order is on offer, the
  // one piece that waits in the holder. Returns it.
  int expectOfferedNext(int placed) {
    DragBoardScene* b = board();
    int inHolder = 0;
    for (int k = 1; k <= b->state().count; ++k)
      inHolder += b->piece(k)->isVisible() && b->piece(k)->getPosition() == b->holder()->getPosition();
    EXPECT_EQ(inHolder, 1) << "one piece waits in the holder";
    int k = b->state().placeOrder[placed + 1];
    EXPECT_EQ(offered(), k);
    return k;
  }
  // ... and dragged onto its target, it lands there at full size with the
  // right sound, and counts as placed. Returns it.
  int placeNextInOrder(int placed) {
    DragBoardScene* b = board();
    int k = expectOfferedNext(placed);
    trace.clear();
    placeOffered();
    EXPECT_EQ(trace.count("audio.effect audio/0_right.mp3"), 1);
    EXPECT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
    EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
    EXPECT_FLOAT_EQ(b->piece(k)->getScale(), 1.0f);
    EXPECT_EQ(b->state().placed, placed + 1);
    return k;
  }
  void dragOfferedTo(engine::Vec2 to) { game->drag(holderAt(), to, 0.3); }
  void placeOffered() { dragOfferedTo(outlineAt(offered())); }
  // Places every piece of the board in the order offered; `check(k)` runs
  // right after piece k's drop.
  template <class Check>
  void placeEachOffered(Check check) {
    for (int placed = 0; placed < board()->table().count; ++placed) {
      int k = offered();
      ASSERT_NE(k, 0) << "only " << placed << " pieces were offered";
      SCOPED_TRACE(k);
      placeOffered();
      check(k);
    }
  }
  // The pictures a loop of frames first..last shows over `rounds` turns.
  static std::vector<std::string> loopPictures(const char* pattern, int first, int last, int rounds) {
    std::vector<std::string> pictures;
    for (int round = 0; round < rounds; ++round)
      for (int f = first; f <= last; ++f) pictures.push_back(numberedPath(pattern, f));
    return pictures;
  }
  void playToTheEnd() {
    while (offered()) placeOffered();
  }
  // The end of play and the celebration, up to the return of prev and next.
  void playThroughTheCelebration() {
    playToTheEnd();
    game->advance(3.5 + 2.1);
  }
  // Right after the last drop of a board that takes no more touches: the
  // visit counts as completed, the six buttons stop answering and fade out
  // with the holder over 0.5 s, and 3.4 s after the drop the praise sounds
  // and the stars fly.
  void expectTheEndOfPlay() {
    DragBoardScene* b = board();
    EXPECT_TRUE(b->isCompleted());
    EXPECT_GE(trace.find("log countercomplete 0"), 0);
    EXPECT_EQ(stored(kCompletedCounterKey), 1);
    EXPECT_EQ(b->touchListener(), nullptr);
    for (auto* button : controlBar()) EXPECT_FALSE(button->isEnabled());
    game->advance(0.6);
    for (auto* button : controlBar()) EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_EQ(b->holder()->getOpacity(), 0);

    game->advance(2.8);  // 3.4 s after the last drop
    EXPECT_EQ(trace.count("audio.effect audio/right_"), 0);
    game->advance(0.2);
    EXPECT_EQ(trace.count("audio.effect audio/right_"), 1);
    EXPECT_NE(b->celebration(), nullptr);
  }
  // A point of character k's box that no lower-numbered shown character covers (they win the touch).
  engine::Vec2 ownPoint(int k) {
    engine::Rect box = board()->piece(k)->getBoundingBox();
    for (int i = 1; i < 10; ++i)
      for (int j = 1; j < 10; ++j) {
        engine::Vec2 p{box.minX() + box.size.width * i / 10, box.minY() + box.size.height * j / 10};
        bool covered = false;
        for (int other = 1; other < k; ++other)
          covered |= board()->state().pieces[other] != DragBoardState::kNotOffered &&
                     board()->piece(other)->getBoundingBox().containsPoint(p);
        if (!covered) return p;
      }
    ADD_FAILURE() << "character " << k << " is covered everywhere";
    return box.origin;
  }
  // Every voice piece k may say, read from its row of the board's table.
  std::set<std::string> voicesOf(int k) {
    const PieceVoice& voice = board()->table().pieces[k].voice;
    std::set<std::string> all;
    auto numbered = [&](const char* pattern, int count) {
      for (int n = 1; n <= count; ++n) all.insert(numberedPath(pattern, n));
    };
    switch (voice.rule) {
      case VoiceRule::kSingle:
        all.insert(voice.pattern);
        break;
      case VoiceRule::kOneOf:
        numbered(voice.pattern, voice.count);
        break;
      case VoiceRule::kFourWay:
        numbered(voice.pattern, 2);
        numbered(voice.otherPattern, 2);
        break;
    }
    return all;
  }
  // The one voice effect played since trace line `from`, or "" when none or more.
  std::string voiceSince(int from) {
    std::string said;
    int n = 0;
    for (const char* prefix : {"audio.effect audio/0_annie", "audio.effect audio/0_boy", "audio.effect audio/0_lamb",
                               "audio.effect audio/0_girl", "audio.effect audio/0_teacher"})
      for (int i = trace.find(prefix, from); i >= 0; i = trace.find(prefix, i + 1), ++n) said = trace.lines()[i].fields;
    return n == 1 ? said : "";
  }
};
