// Activity 4, placing five characters onto their outlines, played through the real game.
#include <algorithm>
#include <map>
#include <set>

#include "activities/drag_activities.h"
#include "drag_board_fixture.h"
#include "engine/assets/sprite_frame_cache.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {
// A sheet picture's name without its frame number: "4_ch1_0.png" is the
// first frame of "4_ch1_", the outline that "4_ch1_1.png" fills.
std::string stillOf(const std::string& picture) { return picture.substr(0, picture.rfind('_') + 1); }
}  // namespace

class PlacingBoard4 : public DragBoardTest {
 protected:
  DragBoardScene* open(uint64_t seed = 1) { return openBoard(4, seed); }
  // Characters are numbered from 1 to 5, and the table is indexed by that number. It is read from
  // the board now on screen, so call this after the board has been opened.
  const PieceLoop& loopOf(int k) { return board()->table().pieces[k].loop; }
};

TEST_F(PlacingBoard4, TheBoardStandsAsLaidOutWithARandomOrder) {
  for (uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    DragBoardScene* b = open(seed);
    // Slot 0 is skipped: the order stands in slots 1 to 5. Sorted, it must give 1 to 5, so 3, 1,
    // 5, 2, 4 passes while a repeated or left-out character fails.
    std::vector<int> order(b->state().placeOrder + 1, b->state().placeOrder + 6);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    expectEveryPieceInTheCornerHolder();
    EXPECT_EQ(b->holder()->getLocalZOrder(), 2);
    engine::Rect background = picture("game_4/4_bg.png")->getBoundingBox();
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE(k);
      engine::Sprite* outline = b->target(k);
      engine::Sprite* character = b->piece(k);
      EXPECT_EQ(stillOf(outline->pictureName()), stillOf(character->pictureName())) << "its own outline";
      // For upright boxes, two opposite corners inside the background mean that the whole outline
      // is inside.
      EXPECT_TRUE(background.containsPoint(outline->getBoundingBox().origin) &&
                  background.containsPoint({outline->getBoundingBox().maxX(), outline->getBoundingBox().maxY()}))
          << "the outline lies on the background";
      for (int j = 1; j < k; ++j) EXPECT_NE(outline->getPosition(), b->target(j)->getPosition());
      EXPECT_FLOAT_EQ(outline->getScale(), 1.0f);
      EXPECT_EQ(outline->getLocalZOrder(), 2);
      EXPECT_TRUE(outline->isVisible());
      EXPECT_GT(character->getContentSize().width, 0) << "picture " << character->pictureName() << " is loaded";
      EXPECT_LT(character->getScale(), 1.0f) << "smaller while it waits in the holder";
      EXPECT_EQ(character->getLocalZOrder(), 3);
      // Only the character drawn first is on offer; the others are in the holder at the same place
      // but not yet offered.
      bool first = k == b->state().placeOrder[1];
      EXPECT_EQ(b->state().pieces[k], first ? DragBoardState::kOffered : DragBoardState::kNotOffered);
    }
    EXPECT_EQ(b->heart(), nullptr);
    EXPECT_EQ(b->state().placed, 0);
  }
}

// A character lands where the screen shows its outline: let go anywhere
// well inside the outline's box, it snaps onto the outline, fills it at full
// size and the outline goes; let go just outside it, it goes back.
TEST_F(PlacingBoard4, EachCharacterLandsWhereTheScreenShowsItsOutline) {
  // The order of the spots matters. Those outside come first, because the first landing places the
  // character and ends its turn. Later landing spots are used only when earlier ones had to be
  // skipped.
  struct Spot {
    const char* where;
    float x, y;  // in fractions of the outline's shown box
    bool lands;
  } spots[] = {{"just left of it", -0.05f, 0.5f, false}, {"just below it", 0.5f, -0.05f, false},
               {"just right of it", 1.05f, 0.5f, false}, {"just above it", 0.5f, 1.05f, false},
               {"its lower left", 0.2f, 0.2f, true},     {"its upper right", 0.8f, 0.8f, true},
               {"its upper left", 0.2f, 0.8f, true},     {"its lower right", 0.8f, 0.2f, true},
               {"its centre", 0.5f, 0.5f, true}};
  int misses = 0;
  DragBoardScene* b = open();
  for (int placed = 0; placed < 5; ++placed) {
    int k = offered();
    SCOPED_TRACE(k);
    // The box is copied before the drops and is compared with the character's box after the
    // outline has been hidden.
    engine::Rect shown = b->target(k)->getBoundingBox();
    for (const Spot& spot : spots) {
      if (b->state().pieces[k] == DragBoardState::kPlaced) break;
      // An outline 200 wide with its left edge at 300 is tried at x = 290 just outside on the
      // left, at 510 just outside on the right, and at 340 or 460 inside.
      Vec2 at{shown.minX() + spot.x * shown.size.width, shown.minY() + spot.y * shown.size.height};
      bool onAnotherOutline = false;
      for (int j = 1; j <= 5; ++j)
        onAnotherOutline |= j != k && b->target(j)->isVisible() && b->target(j)->getBoundingBox().containsPoint(at);
      // A spot on another outline still showing, or on the holder, would test a different rule, so
      // it is left out. Outlines already filled are hidden and do not count.
      if (onAnotherOutline || b->holder()->getBoundingBox().containsPoint(at)) continue;
      SCOPED_TRACE(spot.where);
      dragOfferedTo(at);
      EXPECT_EQ(b->state().pieces[k] == DragBoardState::kPlaced, spot.lands);
      if (!spot.lands) {
        EXPECT_EQ(b->piece(k)->getPosition(), b->holder()->getPosition());
        ++misses;
        continue;
      }
      EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
      EXPECT_EQ(b->piece(k)->getBoundingBox().size, shown.size) << "it fills its outline";
      EXPECT_FALSE(b->target(k)->isVisible());
    }
    // If all landing spots had been skipped, the same character would still be on offer and the
    // next turn would not test a new one, so the test stops here.
    ASSERT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
  }
  // At most 20 misses are possible, four for each of five characters. The lower bound keeps the
  // skipping above from emptying the test unnoticed.
  EXPECT_GT(misses, 5) << "the edges of most outlines were tried";
}

// The sprite-frame cache holds this screen's five sheets only.
TEST_F(PlacingBoard4, TheFiveSheetsReplaceWhateverFramesWereCached) {
  openBoard(7);
  auto& frames = game->director().getSpriteFrameCache();
  // The frame has to be cached first; otherwise its absence after the change of activity would
  // prove nothing.
  ASSERT_NE(frames.getSpriteFrameByName("7_ch3_0.png"), nullptr);
  // The reference to the cache was taken before this call and is used after it, so the same game
  // has to carry on into activity 4.
  enterActivity(4);
  EXPECT_EQ(frames.getSpriteFrameByName("7_ch3_0.png"), nullptr);
  for (int k = 1; k <= 5; ++k)
    EXPECT_NE(frames.getSpriteFrameByName(numberedPath(loopOf(k).pattern, loopOf(k).last)), nullptr);
}

TEST_F(PlacingBoard4, PlayedFromTheFirstCharacterToThePulsingNextButton) {
  DragBoardScene* b = open();
  game->advance(4);
  for (int placed = 0; placed < 5; ++placed) {
    int k = expectOfferedNext(placed);
    EXPECT_EQ(b->state().wrongDrops, 0);
    game->touch(TouchPhase::Began, holderAt());
    EXPECT_EQ(b->state().dragging, k);
    EXPECT_FLOAT_EQ(b->piece(k)->getScale(), 1.0f);
    EXPECT_EQ(b->piece(k)->getLocalZOrder(), 4);
    // One event carries the piece all the way, however far it jumps. A character does not need a
    // slow finger, unlike the head in the path activity.
    game->touch(TouchPhase::Moved, {500, 500});
    EXPECT_EQ(b->piece(k)->getPosition(), Vec2(500, 500));
    trace.clear();
    // No move leads to the outline, so the drop has to be judged by the position of the lift
    // itself, not by the last move at (500, 500).
    game->touch(TouchPhase::Ended, outlineAt(k));
    EXPECT_EQ(trace.count("audio.effect audio/0_right.mp3"), 1);
    EXPECT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
    EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
    EXPECT_FLOAT_EQ(b->piece(k)->getScale(), 1.0f);
    EXPECT_EQ(b->piece(k)->getLocalZOrder(), 3);
    EXPECT_FALSE(b->target(k)->isVisible());
    // A single running action means that nothing from the pick-up or the drop is still acting on
    // the character.
    EXPECT_EQ(b->piece(k)->getNumberOfRunningActions(), 1u) << "its loop";
    EXPECT_EQ(b->state().placed, placed + 1);
    // placed counts from 0, so play is over with the drop made at 4, the fifth one, and not
    // before.
    EXPECT_EQ(b->state().playOver(), placed == 4);
    EXPECT_EQ(b->state().dragging, 0);
  }
  expectTheEndOfPlay();
  ASSERT_NE(b->celebration(), nullptr);
  game->advance(2.1);
  EXPECT_EQ(b->celebration(), nullptr);
  for (auto* button : {b->prevButton(), b->nextButton()}) EXPECT_TRUE(button->isVisible() && button->isEnabled());
  EXPECT_TRUE(b->state().piecesAnswer);
  EXPECT_NE(b->tapListener(), nullptr);
  float scale = b->nextButton()->getScale();
  game->advance(0.3);
  EXPECT_NE(b->nextButton()->getScale(), scale) << "the next button pulses";
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
    EXPECT_EQ(b->piece(k)->getNumberOfRunningActions(), 1u) << "the loops go on";
  }
  EXPECT_FALSE(b->homeButton()->isEnabled());
  EXPECT_EQ(trace.count("scene.replace"), 0);  // the board stays
}

// Each placed character speaks one of its own voices over the lowered tune,
// before and after the celebration; the tune comes back 1.5 s later.
TEST_F(PlacingBoard4, APlacedCharacterSpeaksItsOwnVoicesOverTheLoweredTune) {
  for (uint64_t seed : {1, 2}) {
    DragBoardScene* b = open(seed);
    game->advance(4);
    std::map<int, std::set<std::string>> heard;
    // The ASSERT macros need a function returning void. A failure in here leaves only this lambda,
    // and the test goes on with the next character.
    auto tapTimes = [&](int k, int times) {
      for (int i = 0; i < times; ++i) {
        // The number of lines so far is the index of the next one, so searches from here see only
        // what this tap causes.
        int from = int(trace.lines().size());
        game->tap(ownPoint(k));
        std::string voice = voiceSince(from);
        ASSERT_NE(voice, "") << "character " << k << " says one thing";
        heard[k].insert(voice);
        int lowered = trace.find("audio.music.volume 0.3", from);
        ASSERT_GE(lowered, 0);
        // The tune has to be lowered before the voice starts, so the order of the two trace lines
        // is compared and not just their presence.
        EXPECT_LT(lowered, trace.find("audio.effect audio/0_", from));
        game->advance(1.0);
        EXPECT_EQ(musicVolume(), 0.3f);
        // This makes 1.6 s since the tap, just past the 1.5 s hold, and the next tap starts again
        // from full volume.
        game->advance(0.6);
        EXPECT_EQ(musicVolume(), 1.0f);
      }
    };
    for (int placed = 1; placed <= 5; ++placed) {
      int k = offered();
      placeOffered();
      // Placing the fifth character ends play and touches are then ignored, so that one gets its
      // ten taps after the celebration.
      if (placed < 5) tapTimes(k, 10);  // while others are still to come
    }
    game->advance(3.5 + 3.1);  // the celebration gives the tune back 3 s after it began
    tapTimes(b->state().placeOrder[5], 10);
    for (int k = 1; k <= 5; ++k)
      for (const std::string& voice : heard[k])
        EXPECT_TRUE(voicesOf(k).count(voice)) << "character " << k << " said " << voice;
  }
}

TEST_F(PlacingBoard4, OnlyShownCharactersTakeTouchesAndTheLowerNumberWinsAnOverlap) {
  // Every not-yet-offered character waits hidden on the holder too; the touch takes the offered one.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    DragBoardScene* b = open(seed);
    // When character 1 is offered first, taking the offered one and taking the lowest number give
    // the same result, so such a seed could not tell the rules apart.
    if (b->state().placeOrder[1] == 1) continue;
    game->touch(TouchPhase::Began, holderAt());
    EXPECT_EQ(b->state().dragging, b->state().placeOrder[1]);
    game->touch(TouchPhase::Ended, holderAt());
  }
  DragBoardScene* b = open();
  playThroughTheCelebration();
  int overlaps = 0;
  for (int j = 1; j <= 5; ++j)
    for (int k = j + 1; k <= 5; ++k) {
      engine::Rect a = b->piece(j)->getBoundingBox(), c = b->piece(k)->getBoundingBox();
      if (!a.intersectsRect(c)) continue;
      // This is the middle of the shared area. For x ranges 0 to 100 and 60 to 160 it gives (60 +
      // 100) / 2 = 80.
      Vec2 inBoth{(std::max(a.minX(), c.minX()) + std::min(a.maxX(), c.maxX())) / 2,
                  (std::max(a.minY(), c.minY()) + std::min(a.maxY(), c.maxY())) / 2};
      bool lowerCovers = false;
      // A third character with a number below j would take the tap instead, so such a point says
      // nothing about j and k. One numbered above j does not matter.
      for (int i = 1; i < j; ++i) lowerCovers |= b->piece(i)->getBoundingBox().containsPoint(inBoth);
      if (lowerCovers) continue;
      ++overlaps;
      int from = int(trace.lines().size());
      game->tap(inBoth);
      std::string voice = voiceSince(from);
      EXPECT_TRUE(voicesOf(j).count(voice)) << j << " and " << k << " overlap; " << voice;
      // The wait lets the tune come back before the next pair is tapped.
      game->advance(1.6);
    }
  EXPECT_GT(overlaps, 0) << "the cast has overlapping characters";
}

TEST_F(PlacingBoard4, BetweenCompletionAndTheReturnOfPrevAndNextTouchesAreIgnored) {
  DragBoardScene* b = open();
  game->advance(4);
  playToTheEnd();
  int last = b->state().placeOrder[5];
  // The waits add up, so the taps fall at different stages of the celebration and not only right
  // after the drop.
  for (double wait : {0.5, 1.5, 2.0}) {  // about 0.5, 2 and 4 s after the last drop: the stars are up by then
    game->advance(wait);
    int from = int(trace.lines().size());
    game->tap(ownPoint(last));
    EXPECT_EQ(voiceSince(from), "");
    EXPECT_EQ(countFrom(from, "audio.music.volume 0.3"), 0);
    EXPECT_EQ(trailsOnBoard(), 0);
  }
}

// After the celebration a tap speaks, and re-enables the question and sound
// buttons 1.5 s later; nothing drags and no trail follows the finger.
TEST_F(PlacingBoard4, AfterTheCelebrationPlacedCharactersSpeakButNothingMoves) {
  DragBoardScene* b = open();
  game->advance(4);
  playThroughTheCelebration();
  ASSERT_TRUE(b->state().piecesAnswer);
  int k = b->state().placeOrder[1];
  Vec2 on = ownPoint(k);
  // The second round starts with the hidden trail of the first still on the board, which shows
  // that trails do not pile up.
  for (int touch = 0; touch < 2; ++touch) {
    int from = int(trace.lines().size());
    game->drag(on, emptyPlace(), 0.3);
    EXPECT_NE(voiceSince(from), "");
    EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
    EXPECT_EQ(b->state().dragging, 0);
    ASSERT_NE(b->starTrail(), nullptr);
    EXPECT_FALSE(b->starTrail()->isVisible());
    EXPECT_EQ(trailsOnBoard(), 1) << "one hidden trail at most";
  }
  expectQuestionAndSoundBackAfterTheVoice();
  EXPECT_FALSE(b->homeButton()->isEnabled());
  trace.clear();
  tapNode(b->questionButton());
  EXPECT_EQ(trace.count("audio.effect audio/1_qn.mp3"), 1);
}

// Each placed character loops its own frames, one after another, forever.
TEST_F(PlacingBoard4, EachPlacedCharacterLoopsItsOwnFrames) {
  DragBoardScene* b = open();
  placeEachOffered([&](int k) {
    const PieceLoop& c = loopOf(k);
    // Frames 1 to 4 at 0.1 s make a cycle of 0.4 s. Watching for 0.85 s shows two full rounds and
    // the start of a third.
    double cycle = (c.last - c.first + 1) * c.perFrame;
    auto [shown, samples] = watch(b->piece(k), 2 * cycle + 0.05);
    std::vector<std::string> expected = loopPictures(c.pattern, c.first, c.last, 2);
    // The extra 0.05 s reaches the first picture again, so 4 frames give 9 pictures. Its return
    // shows that the loop does not stop after two rounds.
    expected.push_back(numberedPath(c.pattern, c.first));
    ASSERT_EQ(shown, expected);
    // The first and last pictures are left out, because the watch may begin or end partway through
    // them. For the others the samples are turned into seconds and compared with the loop's own
    // time per frame.
    for (size_t i = 1; i + 1 < samples.size(); ++i) EXPECT_NEAR(samples[i] * kFrame, c.perFrame, 0.025) << shown[i];
  });
}
