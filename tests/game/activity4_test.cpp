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
struct Character {
  const char* outline;
  Vec2 offset;  // of the outline, in fractions of the background's box
  const char* picture;
  float holderScale;
  std::vector<std::string> voices;
  const char* loop;
  int first, last;
  float perFrame;
};
const Character kCast[6] = {
    {},
    {"4_ch1_0.png",
     {-0.34f, 0.005f},
     "4_ch1_1.png",
     0.7f,
     {"audio/0_annie_1.mp3", "audio/0_annie_2.mp3"},
     "4_ch1_%d.png",
     1,
     8,
     0.08f},
    {"4_ch2_0.png",
     {-0.15f, 0.052f},
     "4_ch2_1.png",
     0.65f,
     {"audio/0_boy_1.mp3", "audio/0_boy_2.mp3", "audio/0_boy_3.mp3"},
     "4_ch2_%d.png",
     1,
     12,
     0.08f},
    {"game_4/4_lamb_0.png",
     {0.047f, -0.062f},
     "game_4/4_lamb_1.png",
     0.7f,
     {"audio/0_lamb_1.mp3", "audio/0_lamb_2.mp3"},
     "4_ch3_%d.png",
     2,
     9,
     0.1f},
    {"4_ch4_0.png",
     {0.16f, 0.053f},
     "4_ch4_1.png",
     0.6f,
     {"audio/0_girl_1.mp3", "audio/0_girl_2.mp3", "audio/0_girl_3.mp3", "audio/0_girl_4.mp3", "audio/0_girl_5.mp3"},
     "4_ch4_%d.png",
     1,
     12,
     0.08f},
    {"4_ch5_0.png",
     {0.343f, -0.003f},
     "4_ch5_1.png",
     0.7f,
     {"audio/0_girl_1.mp3", "audio/0_girl_2.mp3", "audio/0_girl_3.mp3", "audio/0_girl_4.mp3", "audio/0_girl_5.mp3"},
     "4_ch5_%d.png",
     1,
     8,
     0.08f},
};
}  // namespace

class PlacingBoard4 : public DragBoardTest {
 protected:
  DragBoardScene* open(uint64_t seed = 1) { return openBoard(4, seed); }
};

TEST_F(PlacingBoard4, TheBoardStandsAsLaidOutWithARandomOrder) {
  for (uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    DragBoardScene* b = open(seed);
    std::vector<int> order(b->state().placeOrder + 1, b->state().placeOrder + 6);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    expectEveryPieceInTheCornerHolder();
    EXPECT_EQ(b->holder()->getLocalZOrder(), 2);
    for (int k = 1; k <= 5; ++k) {
      const Character& c = kCast[k];
      engine::Sprite* outline = b->target(k);
      EXPECT_EQ(outline->pictureName(), c.outline);
      EXPECT_EQ(outline->getPosition(), onBackground("game_4/4_bg.png", c.offset));
      EXPECT_FLOAT_EQ(outline->getScale(), 1.0f);
      EXPECT_EQ(outline->getLocalZOrder(), 2);
      EXPECT_TRUE(outline->isVisible());
      engine::Sprite* character = b->piece(k);
      EXPECT_EQ(character->pictureName(), c.picture);
      EXPECT_GT(character->getContentSize().width, 0) << "picture " << c.picture << " is loaded";
      EXPECT_FLOAT_EQ(character->getScale(), c.holderScale);
      EXPECT_FLOAT_EQ(b->table().pieces[k].holderScale, c.holderScale);
      EXPECT_EQ(character->getLocalZOrder(), 3);
      bool first = k == b->state().placeOrder[1];
      EXPECT_EQ(b->state().pieces[k], first ? DragBoardState::kOffered : DragBoardState::kNotOffered);
    }
    EXPECT_EQ(b->heart(), nullptr);
    EXPECT_EQ(b->state().placed, 0);
  }
}

// The sprite-frame cache holds this screen's five sheets only.
TEST_F(PlacingBoard4, TheFiveSheetsReplaceWhateverFramesWereCached) {
  openBoard(7);
  auto& frames = game->director().getSpriteFrameCache();
  ASSERT_NE(frames.getSpriteFrameByName("7_ch3_0.png"), nullptr);
  enterActivity(4);
  EXPECT_EQ(frames.getSpriteFrameByName("7_ch3_0.png"), nullptr);
  for (int k = 1; k <= 5; ++k)
    EXPECT_NE(frames.getSpriteFrameByName(numberedPath(kCast[k].loop, kCast[k].last)), nullptr);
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
    game->touch(TouchPhase::Moved, {500, 500});
    EXPECT_EQ(b->piece(k)->getPosition(), Vec2(500, 500));
    trace.clear();
    game->touch(TouchPhase::Ended, outlineAt(k));
    EXPECT_EQ(trace.count("audio.effect audio/0_right.mp3"), 1);
    EXPECT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
    EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
    EXPECT_FLOAT_EQ(b->piece(k)->getScale(), 1.0f);
    EXPECT_EQ(b->piece(k)->getLocalZOrder(), 3);
    EXPECT_FALSE(b->target(k)->isVisible());
    EXPECT_EQ(b->piece(k)->getNumberOfRunningActions(), 1u) << "its loop";
    EXPECT_EQ(b->state().placed, placed + 1);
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
    auto tapTimes = [&](int k, int times) {
      for (int i = 0; i < times; ++i) {
        int from = int(trace.lines().size());
        game->tap(ownPoint(k));
        std::string voice = voiceSince(from);
        ASSERT_NE(voice, "") << "character " << k << " says one thing";
        heard[k].insert(voice);
        int lowered = trace.find("audio.music.volume 0.3", from);
        ASSERT_GE(lowered, 0);
        EXPECT_LT(lowered, trace.find("audio.effect audio/0_", from));
        game->advance(1.0);
        EXPECT_EQ(musicVolume(), 0.3f);
        game->advance(0.6);
        EXPECT_EQ(musicVolume(), 1.0f);
      }
    };
    for (int placed = 1; placed <= 5; ++placed) {
      int k = offered();
      placeOffered();
      if (placed < 5) tapTimes(k, 10);  // while others are still to come
    }
    game->advance(3.5 + 3.1);  // the celebration gives the tune back 3 s after it began
    tapTimes(b->state().placeOrder[5], 10);
    for (int k = 1; k <= 5; ++k)
      for (const std::string& voice : heard[k])
        EXPECT_NE(std::find(kCast[k].voices.begin(), kCast[k].voices.end(), voice), kCast[k].voices.end())
            << "character " << k << " said " << voice;
  }
}

TEST_F(PlacingBoard4, OnlyShownCharactersTakeTouchesAndTheLowerNumberWinsAnOverlap) {
  // Every not-yet-offered character waits hidden on the holder too; the touch takes the offered one.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    DragBoardScene* b = open(seed);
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
      Vec2 inBoth{(std::max(a.minX(), c.minX()) + std::min(a.maxX(), c.maxX())) / 2,
                  (std::max(a.minY(), c.minY()) + std::min(a.maxY(), c.maxY())) / 2};
      bool lowerCovers = false;
      for (int i = 1; i < j; ++i) lowerCovers |= b->piece(i)->getBoundingBox().containsPoint(inBoth);
      if (lowerCovers) continue;
      ++overlaps;
      int from = int(trace.lines().size());
      game->tap(inBoth);
      std::string voice = voiceSince(from);
      EXPECT_NE(std::find(kCast[j].voices.begin(), kCast[j].voices.end(), voice), kCast[j].voices.end())
          << j << " and " << k << " overlap; " << voice;
      game->advance(1.6);
    }
  EXPECT_GT(overlaps, 0) << "the cast has overlapping characters";
}

TEST_F(PlacingBoard4, BetweenCompletionAndTheReturnOfPrevAndNextTouchesAreIgnored) {
  DragBoardScene* b = open();
  game->advance(4);
  playToTheEnd();
  int last = b->state().placeOrder[5];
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

TEST_F(PlacingBoard4, TheStarTrailFollowsTheFingerUntilItLifts) {
  open();
  for (Vec2 from : {emptyPlace(), holderAt()}) {
    expectStarTrailOfATouch(from, {200, 300});
    EXPECT_EQ(trailsOnBoard(), 0);
  }
}

// Each placed character loops its own frames, one after another, forever.
TEST_F(PlacingBoard4, EachPlacedCharacterLoopsItsOwnFrames) {
  DragBoardScene* b = open();
  placeEachOffered([&](int k) {
    const Character& c = kCast[k];
    double cycle = (c.last - c.first + 1) * c.perFrame;
    auto [shown, samples] = watch(b->piece(k), 2 * cycle + 0.05);
    std::vector<std::string> expected = loopPictures(c.loop, c.first, c.last, 2);
    expected.push_back(numberedPath(c.loop, c.first));
    ASSERT_EQ(shown, expected);
    for (size_t i = 1; i + 1 < samples.size(); ++i) EXPECT_NEAR(samples[i] * kFrame, c.perFrame, 0.025) << shown[i];
  });
}

TEST_F(PlacingBoard4, LeavingCountsASkipOnlyBeforeCompletion) {
  struct Case {
    bool complete, next;
    const char* lands;
  } cases[] = {{true, true, "Game05Scene"},
               {true, false, "Game03Scene"},
               {false, true, "Game05Scene"},
               {false, false, "Game03Scene"}};
  for (const Case& c : cases) {
    DragBoardScene* b = open();
    game->advance(4);
    if (c.complete) {
      playThroughTheCelebration();
      game->advance(0.5);
    }
    trace.clear();
    tapNode(c.next ? b->nextButton() : b->prevButton());
    EXPECT_EQ(trace.count("log counterabort"), c.complete ? 0 : 1);
    EXPECT_GE(trace.find(std::string("scene.replace ") + c.lands + " pageturn 1 " + (c.next ? "forward" : "backward")),
              0);
    settle();
    EXPECT_EQ(screenName(), c.lands);
  }
}
