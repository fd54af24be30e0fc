// Activity 7, the second set of five characters to place, played through the
// real game: what differs from activity 4 (scales, the heart, the voices, the
// loops with a rest) and the play to the end.
#include <algorithm>
#include <functional>
#include <map>

#include "activities/drag_activities.h"
#include "drag_board_fixture.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {
// A sheet picture's name without its frame number: "7_ch1_0.png" is the
// first frame of "7_ch1_", the outline that "7_ch1_1.png" fills.
std::string stillOf(const std::string& picture) { return picture.substr(0, picture.rfind('_') + 1); }
}  // namespace

class PlacingBoard7 : public DragBoardTest {
 protected:
  DragBoardScene* open(uint64_t seed = 1) { return openBoard(7, seed); }
  // The place (1..5) of character k in the order of offers.
  int turnOf(int k) {
    for (int i = 1; i <= 5; ++i)
      if (board()->state().placeOrder[i] == k) return i;
    return 0;
  }
  const DragPiece& rowOf(int k) { return board()->table().pieces[k]; }
};

TEST_F(PlacingBoard7, TheBoardStandsAsLaidOut) {
  DragBoardScene* b = open();
  expectEveryPieceInTheCornerHolder();
  engine::Rect background = picture("game_7/7_bg.png")->getBoundingBox();
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    engine::Sprite* outline = b->target(k);
    engine::Sprite* character = b->piece(k);
    EXPECT_EQ(stillOf(outline->pictureName()), stillOf(character->pictureName())) << "its own outline";
    engine::Rect box = outline->getBoundingBox();
    EXPECT_TRUE(background.containsPoint(box.origin) && background.containsPoint({box.maxX(), box.maxY()}))
        << "the outline lies on the background";
    for (int j = 1; j < k; ++j) EXPECT_NE(outline->getPosition(), b->target(j)->getPosition());
    EXPECT_EQ(outline->getLocalZOrder(), 2);
    EXPECT_LT(character->getScale(), outline->getScale()) << "smaller in the holder than its outline";
    EXPECT_EQ(character->getLocalZOrder(), 3);
  }
  engine::Sprite* heart = b->heart();
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->pictureName(), "game_7/7_heart.png");
  EXPECT_EQ(heart->getPosition(), onBackground("game_7/7_bg.png", {-0.033f, 0.22f}));
  EXPECT_EQ(heart->getLocalZOrder(), 2);
  EXPECT_FALSE(heart->isVisible());
}

// Each character is dragged and placed at the scale its outline is drawn
// at (characters 1 and 5 at 0.7); a miss sends it back at its holder scale.
TEST_F(PlacingBoard7, EachCharacterIsDraggedAndPlacedAtItsOutlinesScale) {
  DragBoardScene* b = open();
  for (int placed = 0; placed < 5; ++placed) {
    int k = offered();
    SCOPED_TRACE(k);
    engine::Sprite* character = b->piece(k);
    const float drawn = b->target(k)->getScale();
    const float waiting = character->getScale();
    game->touch(TouchPhase::Began, holderAt());
    EXPECT_FLOAT_EQ(character->getScale(), drawn);
    game->touch(TouchPhase::Moved, {400, 600});
    EXPECT_FLOAT_EQ(character->getScale(), drawn);
    game->touch(TouchPhase::Ended, emptyPlace());
    EXPECT_FLOAT_EQ(character->getScale(), waiting);
    EXPECT_EQ(character->getPosition(), b->holder()->getPosition());
    placeOffered();
    ASSERT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
    EXPECT_FLOAT_EQ(character->getScale(), drawn);
    EXPECT_EQ(character->getPosition(), b->target(k)->getPosition());
  }
  EXPECT_FLOAT_EQ(b->target(1)->getScale(), 0.7f);
  EXPECT_FLOAT_EQ(b->target(5)->getScale(), 0.7f);
}

// An outline drawn at 0.7 pulses around 0.7 and goes back to it at the drop.
TEST_F(PlacingBoard7, TheHintPulsesAroundTheOutlinesOwnScale) {
  for (uint64_t seed = 1; seed < 40; ++seed) {
    DragBoardScene* b = open(seed);
    int k = offered();
    if (k != 1 && k != 5) continue;
    for (int miss = 0; miss < 3; ++miss) dragOfferedTo(emptyPlace());
    game->touch(TouchPhase::Began, holderAt());
    float lowest = 2, highest = 0;
    for (int i = 0; i < 36; ++i) {
      game->advance(1 / 60.0);
      lowest = std::min(lowest, b->target(k)->getScale());
      highest = std::max(highest, b->target(k)->getScale());
    }
    EXPECT_NEAR(highest, 1.1f * 0.7f, 0.02f);
    EXPECT_NEAR(lowest, 0.9f * 0.7f, 0.02f);
    game->touch(TouchPhase::Ended, emptyPlace());
    EXPECT_FLOAT_EQ(b->target(k)->getScale(), 0.7f);
    return;
  }
  FAIL() << "no seed offers character 1 or 5 first";
}

// Whatever turn character 3 has, the heart comes out with it, and only with it.
TEST_F(PlacingBoard7, TheHeartComesOutWithCharacterThreeAndPulsesOn) {
  std::set<int> turnsSeen;
  for (uint64_t seed = 1; seed < 60 && turnsSeen.size() < 5; ++seed) {
    DragBoardScene* b = open(seed);
    int turn = turnOf(3);
    if (!turnsSeen.insert(turn).second) continue;
    SCOPED_TRACE(turn);
    for (int placed = 1; placed <= 5; ++placed) {
      int k = offered();
      placeOffered();
      EXPECT_EQ(b->heart()->isVisible(), placed >= turn) << "after placing " << k;
    }
    std::set<float> scales;
    for (int i = 0; i < 6; ++i) {
      game->advance(0.2);
      float s = b->heart()->getScale();
      EXPECT_GE(s, 0.9f - 1e-4f);
      EXPECT_LE(s, 1.1f + 1e-4f);
      scales.insert(s);
    }
    EXPECT_GT(scales.size(), 2u) << "the heart pulses";
    EXPECT_EQ(b->heart()->getNumberOfRunningActions(), 1u);
  }
  EXPECT_EQ(turnsSeen.size(), 5u);
}

// Character 3 answers with one of four voices, each as often; the teacher always with hers.
TEST_F(PlacingBoard7, APlacedCharacterSpeaksItsOwnVoices) {
  DragBoardScene* b = open();
  game->advance(4);
  playThroughTheCelebration();
  game->advance(1.0);  // the celebration's restore of the tune is past
  std::map<int, std::map<std::string, int>> heard;
  const int taps[6] = {0, 12, 20, 400, 20, 20};
  for (int k = 1; k <= 5; ++k)
    for (int i = 0; i < taps[k]; ++i) {
      int from = int(trace.lines().size());
      game->tap(ownPoint(k));
      std::string voice = voiceSince(from);
      ASSERT_NE(voice, "") << k;
      heard[k][voice] += 1;
      EXPECT_GE(trace.find("audio.music.volume 0.3", from), 0);  // each tap lowers the tune
    }
  for (int k = 1; k <= 5; ++k)
    for (const auto& [voice, times] : heard[k])
      EXPECT_TRUE(voicesOf(k).count(voice)) << "character " << k << " said " << voice;
  EXPECT_EQ(heard[4].size(), 1u);
  ASSERT_EQ(heard[3].size(), 4u);
  for (const auto& [voice, times] : heard[3]) EXPECT_NEAR(times, 100, 35) << voice;
  game->advance(1.6);
  EXPECT_EQ(musicVolume(), 1.0f);
  EXPECT_TRUE(b->state().piecesAnswer);
}

// Every loop shows its frames at 0.08 s each, then rests on the last frame for its wait.
TEST_F(PlacingBoard7, EachPlacedCharacterLoopsItsFramesWithItsRest) {
  DragBoardScene* b = open();
  placeEachOffered([&](int k) {
    const PieceLoop& c = rowOf(k).loop;
    double cycle = c.last * 0.08 + c.waitAfter;
    auto [shown, frames] = watch(b->piece(k), cycle + c.last * 0.08 - 0.04);
    ASSERT_EQ(shown, loopPictures(c.pattern, 1, c.last, 2));
    EXPECT_NEAR(frames[1] * kFrame, 0.08, 0.025);
    EXPECT_NEAR(frames[c.last - 1] * kFrame, 0.08 + c.waitAfter, 0.04) << "the last frame holds through the rest";
  });
}

TEST_F(PlacingBoard7, PlayedToTheEndPrevAndNextComeBackAndThePiecesStay) {
  DragBoardScene* b = open();
  game->advance(4);
  playToTheEnd();
  EXPECT_TRUE(b->state().playOver());
  EXPECT_FALSE(b->state().piecesAnswer);
  EXPECT_TRUE(b->isCompleted());
  EXPECT_EQ(stored(kCompletedCounterKey), 1);
  EXPECT_EQ(b->touchListener(), nullptr);
  game->advance(3.5 + 2.1);
  EXPECT_EQ(b->celebration(), nullptr);
  EXPECT_TRUE(b->state().piecesAnswer);
  EXPECT_NE(b->tapListener(), nullptr);
  EXPECT_TRUE(b->nextButton()->isEnabled());
  EXPECT_TRUE(b->heart()->isVisible());
  // A drag moves nothing any more.
  int k = b->state().placeOrder[2];
  game->drag(ownPoint(k), emptyPlace(), 0.3);
  EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
}

// The holder's centre lies inside outline 5's box: a tap is no drop, but a
// piece really dragged is judged where it is let go, over the holder too.
TEST_F(PlacingBoard7, OverTheHolderATapIsNoDropButADragIsJudged) {
  DragBoardScene* b = open();
  ASSERT_TRUE(b->target(5)->getBoundingBox().containsPoint(holderAt()));
  // Character 5 on offer, and one of the others.
  int other = b->state().placeOrder[1] == 5 ? b->state().placeOrder[2] : b->state().placeOrder[1];
  struct Case {
    const char* name;
    int piece;
    std::function<void()> play;
    DragBoardState::Piece after;
    int wrong, right;
  } cases[] = {
      {"a tap on character 5", 5, [&] { game->tap(holderAt()); }, DragBoardState::kOffered, 0, 0},
      {"character 5 dragged within the holder onto its outline", 5,
       [&] {
         // A corner of the part of outline 5 that lies over the holder.
         engine::Rect h = b->holder()->getBoundingBox(), o = b->target(5)->getBoundingBox();
         game->drag(holderAt(), {std::max(h.minX(), o.minX()) + 5, std::min(h.maxY(), o.maxY()) - 5}, 0.3);
       },
       DragBoardState::kPlaced, 0, 1},
      {"a tap on another character", other, [&] { game->tap(holderAt()); }, DragBoardState::kOffered, 0, 0},
      {"another dragged out and back", other,
       [&] {
         game->touch(TouchPhase::Began, holderAt());
         game->touch(TouchPhase::Moved, {400, 300});
         game->touch(TouchPhase::Ended, holderAt());
       },
       DragBoardState::kOffered, 1, 0},
      {"character 5 dragged out and back", 5,
       [&] {
         game->touch(TouchPhase::Began, holderAt());
         game->touch(TouchPhase::Moved, {400, 300});
         game->touch(TouchPhase::Ended, holderAt());
       },
       DragBoardState::kPlaced, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b = open();  // the same seed: the same order of offers
    while (offered() != c.piece && offered() != 0) placeOffered();
    ASSERT_EQ(offered(), c.piece);
    int misses = b->state().wrongDrops;
    trace.clear();
    c.play();
    EXPECT_EQ(b->state().pieces[c.piece], c.after);
    EXPECT_EQ(trace.count("audio.effect audio/0_wrong.mp3"), c.wrong);
    EXPECT_EQ(trace.count("audio.effect audio/0_right.mp3"), c.right);
    EXPECT_EQ(b->state().wrongDrops, c.after == DragBoardState::kPlaced ? 0 : misses + c.wrong);
    if (c.after == DragBoardState::kOffered) {
      EXPECT_EQ(b->piece(c.piece)->getPosition(), b->holder()->getPosition());
      EXPECT_FLOAT_EQ(b->piece(c.piece)->getScale(), rowOf(c.piece).holderScale);
    }
  }
}
