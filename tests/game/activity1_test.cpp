// Activity 1, the sticker board, played through the real game.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "activities/drag_activities.h"
#include "drag_board_fixture.h"
#include "engine/scene/particle_system.h"
#include "runner_support.h"

using engine::TouchPhase;
using engine::Vec2;

class StickerBoard : public DragBoardTest {
 protected:
  Game01Scene* openBoard(uint64_t seed = 1) {
    // The base call has to be qualified, since this one-argument openBoard hides the inherited
    // one.
    DragBoardTest::openBoard(1, seed);
    return board();
  }
  // Looks up the current screen on each call instead of keeping a pointer, so it follows a newly
  // opened board.
  Game01Scene* board() { return screenAs<Game01Scene>(); }
  Vec2 spotAt(int k) { return outlineAt(k); }
};

TEST_F(StickerBoard, TheBoardIsTwoPermutationsOfFourPictures) {
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    Game01Scene* b = openBoard(seed);
    const DragBoardState& s = b->state();
    // Stickers and places are numbered from 1, so entry 0 is skipped. Once sorted, a permutation
    // reads 1, 2, 3, 4, while a repeated picture would leave a double and a gap.
    std::vector<int> pictures(s.pictures + 1, s.pictures + 5), places(s.placeOrder + 1, s.placeOrder + 5);
    std::sort(pictures.begin(), pictures.end());
    std::sort(places.begin(), places.end());
    EXPECT_EQ(pictures, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4}));
    // The spot's position depends on k alone and its picture on pictures[k]. The shuffle therefore
    // changes which sticker belongs at a spot but never moves the spots.
    const Vec2 offsets[] = {{-0.2f, 0.16f}, {0.14f, 0.1f}, {-0.24f, -0.18f}, {0.09f, -0.22f}};
    for (int k = 1; k <= 4; ++k) {
      std::string n = std::to_string(b->state().pictures[k]);
      EXPECT_EQ(b->piece(k)->pictureName(), "game_1/1_sticker" + n + ".png");
      EXPECT_EQ(b->target(k)->pictureName(), "game_1/1_final" + n + ".png");
      EXPECT_EQ(b->target(k)->getPosition(), onBackground("game_1/1_bg.png", offsets[k - 1]));
      EXPECT_FLOAT_EQ(b->piece(k)->getScale(), 0.6f);
    }
    expectEveryPieceInTheCornerHolder();
  }
}

TEST_F(StickerBoard, PlayedFromTheFirstStickerToThePulsingNextButton) {
  Game01Scene* b = openBoard();
  EXPECT_EQ(trace.count("host showKidozFeed"), 1);
  game->advance(4);
  for (int placed = 0; placed < 4; ++placed) {
    placeNextInOrder(placed);
    // Play must stay open after the first three stickers and close with the fourth, when placed is
    // 3.
    EXPECT_EQ(b->state().playOver(), placed == 3);
  }
  expectTheEndOfPlay();
  ASSERT_NE(b->celebration(), nullptr);
  EXPECT_EQ(musicVolume(), 0.3f);
  game->advance(2.1);
  EXPECT_EQ(b->celebration(), nullptr);
  for (auto* button : {b->prevButton(), b->nextButton()}) {
    EXPECT_TRUE(button->isVisible() && button->isEnabled());
  }
  // The board keeps listening after the end, which lets placed stickers go on answering taps.
  EXPECT_NE(b->touchListener(), nullptr);
  // The pulse is checked by comparing two moments, so the test does not depend on the exact scale
  // at either of them.
  float scale = b->nextButton()->getScale();
  game->advance(0.3);
  EXPECT_NE(b->nextButton()->getScale(), scale) << "the next button pulses";
  // Brings the time since the celebration was seen to 2.1 + 0.3 + 0.7 = 3.1 s, just past the
  // moment the music returns to full volume.
  game->advance(0.7);
  EXPECT_EQ(b->nextButton()->getOpacity(), 255);
  EXPECT_EQ(musicVolume(), 1.0f);  // 3 s after the celebration began
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
  for (auto* button : {b->homeButton(), b->questionButton()}) EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(trace.count("scene.replace"), 0);  // the board stays
}

// The beats of the two spot animations, sampled as they run: the hint pulses
// 1.1, 0.9, 1.1, 0.9, 1.1 a tenth of a second each, rests half a second and
// starts over; the wiggle turns +10, -20, +10 degrees, twice, on spot and sticker.
TEST_F(StickerBoard, TheHintAndTheWiggleKeepTheirBeats) {
  Game01Scene* b = openBoard();
  int k = offered();
  // Three drops on an empty place come first. The pick-up after them is the one during which the
  // hint is sampled.
  for (int miss = 0; miss < 3; ++miss) {
    game->touch(TouchPhase::Began, holderAt());
    game->touch(TouchPhase::Ended, emptyPlace());
  }
  struct Beat {
    double at;
    float value;
  };
  const double frame = 1 / 60.0;  // animations started by a touch take their first step in the next frame
  // Beat times count from the touch, so each step advances by the difference to the previous beat.
  // With the frame added, the first beat at 0.1 is read at about 0.117 s, and the next one is 0.1
  // s later.
  auto follow = [&](std::initializer_list<Beat> beats, float tolerance, auto&& read) {
    double elapsed = 0;
    for (const Beat& beat : beats) {
      game->advance(beat.at + frame - elapsed);
      elapsed = beat.at + frame;
      EXPECT_NEAR(read(), beat.value, tolerance) << "at " << beat.at << " s";
    }
  };
  game->touch(TouchPhase::Began, holderAt());
  // One round lasts 5 * 0.1 + 0.5 = 1 s. The second round starts from 1.1, so its first beat shows
  // no change at 1.05, and 1.35 falls halfway between 0.9 and 1.1.
  follow({{0.1, 1.1f},
          {0.2, 0.9f},
          {0.3, 1.1f},
          {0.4, 0.9f},
          {0.5, 1.1f},  // the five beats
          {0.9, 1.1f},  // the rest
          {1.05, 1.1f},
          {1.2, 0.9f},
          {1.35, 1.0f},
          {1.5, 1.1f}},  // and again
         0.02f, [&] { return b->target(k)->getScale(); });
  // The drop has to succeed, because the wiggle sampled next belongs to a placed sticker.
  game->touch(TouchPhase::Ended, spotAt(k));
  ASSERT_EQ(b->state().pieces[k], DragBoardState::kPlaced);

  game->touch(TouchPhase::Began, spotAt(k));
  // Exactly one action on each node also shows that the hint no longer runs on the spot.
  for (engine::Sprite* node : {b->target(k), b->piece(k)}) EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  // The turn of -20 takes 0.2 s, so 0.2 catches it halfway at 0 and 0.3 at its end, -10. The
  // second wiggle repeats this from 0.4 and comes to rest at 0.8.
  follow({{0.1, 10}, {0.2, 0}, {0.3, -10}, {0.4, 0}, {0.5, 10}, {0.7, -10}, {0.8, 0}}, 0.5f, [&] {
    EXPECT_FLOAT_EQ(b->piece(k)->getRotation(), b->target(k)->getRotation());
    return b->target(k)->getRotation();
  });
  game->touch(TouchPhase::Ended, spotAt(k));
  for (engine::Sprite* node : {b->target(k), b->piece(k)}) EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// One finger at a time: a second finger neither starts a trail nor takes the sticker.
TEST_F(StickerBoard, ASecondFingerLeavesTheDragAlone) {
  Game01Scene* b = openBoard();
  int k = offered();
  game->touch(TouchPhase::Began, holderAt(), 0);
  game->touch(TouchPhase::Began, emptyPlace(), 1);
  EXPECT_EQ(trailsOnBoard(), 1);
  game->touch(TouchPhase::Ended, emptyPlace(), 1);
  // Lifting the second finger must not count as dropping the sticker that the first one holds.
  EXPECT_EQ(b->state().dragging, k);
  game->touch(TouchPhase::Moved, spotAt(k), 0);
  EXPECT_NE(b->starTrail(), nullptr);
  game->touch(TouchPhase::Ended, spotAt(k), 0);
  EXPECT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
  EXPECT_EQ(trailsOnBoard(), 0);
}

TEST_F(StickerBoard, APlacedStickerWigglesAndSpeaksOverLoweredMusic) {
  Game01Scene* b = openBoard();
  game->advance(4);
  int k = offered();
  placeOffered();
  trace.clear();
  game->tap(spotAt(k));
  EXPECT_GT(b->target(k)->getNumberOfRunningActions(), 0u);
  EXPECT_GT(b->piece(k)->getNumberOfRunningActions(), 0u);
  int lowered = trace.find("audio.music.volume 0.3");
  ASSERT_GE(lowered, 0);
  // The volume line comes directly before the voice in the trace, so the first syllable is already
  // heard over quiet music.
  EXPECT_EQ(trace.find("audio.effect audio/1_frame.mp3"), lowered + 1);
  // 0.9 s outlasts the 0.8 s wiggle but not the lowered music. Another 0.6 s makes 1.5 s, when the
  // volume is back.
  game->advance(0.9);
  EXPECT_EQ(b->target(k)->getRotation(), 0);
  EXPECT_EQ(b->piece(k)->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(musicVolume(), 0.3f);
  game->advance(0.6);
  EXPECT_EQ(musicVolume(), 1.0f);
  EXPECT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
  EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
}

TEST_F(StickerBoard, AfterTheCelebrationSpotsStillSpeakAndBringBackTheQuestion) {
  Game01Scene* b = openBoard();
  game->advance(4);
  playToTheEnd();
  game->advance(3.5 + 2.1);
  // Places count from 1, so this is the sticker that was placed first.
  int k = b->state().placeOrder[1];
  Vec2 on = spotAt(k);
  trace.clear();
  // The drag starts on a placed sticker, so touching down makes it speak once, while the movement
  // must leave it on its spot.
  game->drag(on, emptyPlace(), 0.3);  // no sticker moves any more; the trail still shows
  EXPECT_EQ(b->piece(k)->getPosition(), b->target(k)->getPosition());
  EXPECT_EQ(trace.count("audio.effect audio/1_frame.mp3"), 1);
  EXPECT_EQ(trailsOnBoard(), 0);
  expectQuestionAndSoundBackAfterTheVoice();
  EXPECT_FALSE(b->homeButton()->isEnabled());
  EXPECT_EQ(b->homeButton()->getOpacity(), 0);
  tapNode(b->questionButton());
  EXPECT_EQ(trace.count("audio.effect audio/1_qn.mp3"), 1);
}

// The real binary from the main menu, playing the board with the checked-in script.
TEST(StickerBoardRunner, TheScriptPlaysTheBoardToTheEnd) {
  // Located through the path of this source file, so the source tree has to be present when the
  // test runs.
  std::filesystem::path scriptPath = std::filesystem::path(__FILE__).parent_path() / "scripts/activity1_play.txt";
  std::ifstream in(scriptPath);
  ASSERT_TRUE(in) << scriptPath;
  std::stringstream script;
  script << in.rdbuf();
  // The process id keeps parallel runs apart. Clearing the directory first keeps saved data of an
  // earlier process with the same id from changing the run.
  auto dir = std::filesystem::temp_directory_path() / ("tovelark_activity1_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  RunResult run = runTovelark("--headless --trace --seed 7 --data-dir " + dir.string(), script.str());
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the
  // directory behind.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(run.status, 0) << run.out;
  // Counts plain substrings, so a text such as audio/right_ matches whatever ending follows it.
  auto count = [&](const std::string& text) {
    int n = 0;
    for (size_t at = run.out.find(text); at != std::string::npos; at = run.out.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("scene.replace Game01Scene pageturn 1 forward"), 1) << run.out;
  // One sound for each of the four stickers, then a single completion and a single praise.
  EXPECT_EQ(count("audio.effect audio/0_right.mp3"), 4);
  EXPECT_EQ(count("log countercomplete 0"), 1);
  EXPECT_EQ(count("audio.effect audio/right_"), 1);
  // The two dumps at the end, a quarter second apart: the next button is shown and pulsing.
  std::vector<std::string> nextLines;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);)
    if (line.find("MenuItemImage picture=common/bn_next.png") != std::string::npos) nextLines.push_back(line);
  // Must stop the test on failure, because both entries are indexed below.
  ASSERT_EQ(nextLines.size(), 2u) << run.out;
  for (const auto& line : nextLines) EXPECT_NE(line.find("visible=1 opacity=255"), std::string::npos) << line;
  // Compares everything from the scale to the end of the line. A line without that field would
  // make substr throw.
  auto scaleOf = [](const std::string& line) { return line.substr(line.find("scale=")); };
  EXPECT_NE(scaleOf(nextLines[0]), scaleOf(nextLines[1]));
}
