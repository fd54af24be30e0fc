// After completion nothing comes back before the activity moves on: in every
// activity, whatever was pending at the winning move (a question replay, a
// voice, the intro's start of the tune), no control of the bar shows or
// answers again until the activity advances by itself or brings back prev
// and next. Each activity is played through touches, as a child would.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/drag_board.h"
#include "activities/game02_scene.h"
#include "activities/game03_scene.h"
#include "activities/game05_scene.h"
#include "activities/game06_scene.h"
#include "activities/game08_scene.h"
#include "activities/path_grid.h"
#include "activity_fixture.h"
#include "engine/app/director.h"

using engine::TouchPhase;
using engine::Vec2;

class AfterCompletion : public ActivityTest {
 protected:
  static constexpr double kFrame = 1 / 60.0;
  // Runs the game a frame at a time until `done` holds (at most `limit` seconds).
  bool runUntil(const std::function<bool()>& done, double limit = 30) {
    for (double t = 0; t < limit && !done(); t += kFrame) game->frame();
    return done();
  }
  template <class Screen>
  Screen* as() {
    return screenAs<Screen>();
  }

  // ---- activities 1, 2, 4 and 7: the offered piece onto its own target ----
  DragBoardScene* board() { return as<DragBoardScene>(); }
  void placeOffered() {
    DragBoardScene* b = board();
    int k = b->state().offered();
    ASSERT_NE(k, 0);
    game->drag(centreInWorld(b->holder()), centreInWorld(b->target(k)), 0.3);
    ASSERT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
  }
  void placeAllButOne() {
    game->advance(3.2);  // the tune has started
    while (board()->state().count - board()->state().placed > 1) placeOffered();
  }
  // A placed piece speaks (and wiggles, where its board says so); its restore follows 1.5 s later.
  void tapPlacedPiece() {
    DragBoardScene* b = board();
    for (int k = 1; k <= b->state().count; ++k)
      if (b->state().pieces[k] == DragBoardState::kPlaced) {
        int said = trace.count("audio.music.volume 0.3");
        tapNode(b->piece(k));
        ASSERT_EQ(trace.count("audio.music.volume 0.3"), said + 1) << "piece " << k << " spoke";
        return;
      }
    FAIL() << "no placed piece";
  }
  // Activity 2 after its praise: a placed character speaks while the
  // characters listen, then the right colour is tapped once all are named.
  void answerTheColourQuestion() {
    Game02Scene* g = as<Game02Scene>();
    if (!spokeInTheWindow_ && g->state().piecesAnswer && !g->colourQuestion().optionsOpen) {
      tapPlacedPiece();
      spokeInTheWindow_ = true;
    }
    if (g->colourQuestion().optionsOpen && !g->colourQuestion().answered)
      for (int i = 1; i <= Game02Scene::kOptions; ++i)
        if (g->colourQuestion().optionPic[i] == 1) tapNode(g->optionSlot(i));
  }
  bool spokeInTheWindow_ = false;

  // ---- activity 3: the head along the one open way to the gate ----
  void traceToTheGate() {
    Game03Scene* b = as<Game03Scene>();
    engine::Size v = b->piece(4)->getContentSize(), h = b->piece(1)->getContentSize();
    engine::Size bg = engine::Director::getInstance().getTextureCache().addImage("game_3/3_bg.png")->size();
    PathGridLines l = pathGridLines(b->getContentSize().width, b->getContentSize().height, bg.height, v, h);
    const float xs[] = {l.xL, l.xC, l.xR}, ys[] = {l.yT, l.yM, l.yB};
    // Column and row of each node on the way, for the three layouts.
    const std::vector<std::pair<int, int>> ways[] = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
                                                     {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}},
                                                     {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}}};
    Vec2 at = centreInWorld(b->head());
    game->touch(TouchPhase::Began, at);
    for (auto [col, row] : ways[b->state().pathLayout - 1]) {
      Vec2 to{xs[col], ys[row]}, from = at;
      int steps = std::max(1, int(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / 5)));
      for (int i = 1; i <= steps; ++i) {
        at = i == steps ? to : from + (to - from) * (float(i) / steps);
        game->touch(TouchPhase::Moved, at);
      }
    }
    game->touch(TouchPhase::Ended, at);
  }

  // ---- activity 5: the card asked for, once the round takes answers ----
  void answerRound() {
    Game05Scene* g = as<Game05Scene>();
    ASSERT_TRUE(runUntil([&] { return g->state().inputState == Game05Scene::State::kAccepted; }));
    int won = g->state().roundsWon;
    tapNode(g->card(g->state().targetCard));
    ASSERT_EQ(g->state().roundsWon, won) << "judged only once the card is up";
    ASSERT_TRUE(runUntil([&] { return g->state().roundsWon == won + 1; }));
  }

  // ---- activity 6: the lamb that is up ----
  void hitLamb() {
    Game06Scene* f = as<Game06Scene>();
    int up = 0;
    ASSERT_TRUE(runUntil([&] {
      for (int k = 1; k <= Game06Scene::kLambs; ++k)
        if (f->state().lambUp[k] == 1) up = k;
      return up != 0;
    }));
    game->advance(0.2);  // risen far enough to be seen
    int hits = f->state().hits;
    tapNode(f->lamb(up));
    ASSERT_EQ(f->state().hits, hits + 1);
  }

  // ---- activity 8: a face-down card and its twin ----
  void findPair() {
    Game08Scene* g = as<Game08Scene>();
    int first = 0;
    for (int k = Game08Scene::kCards; k >= 1; --k)
      if (g->state().cardState[k] == Game08Scene::State::kFaceDown) first = k;
    ASSERT_NE(first, 0);
    int twin = 0;
    for (int k = 1; k <= Game08Scene::kCards; ++k)
      if (k != first && g->state().cardPicture[k] == g->state().cardPicture[first]) twin = k;
    int found = g->state().pairsFound;
    tapNode(g->card(first));
    tapNode(g->card(twin));
    ASSERT_TRUE(runUntil([&] { return g->state().pairsFound == found + 1 && g->state().openCount == 0; }));
  }
  void tapQuestion() { tapNode(activity()->questionButton()); }

  // From the end of play until the activity moves on: at every frame no
  // button of the bar answers, and none shows once the bar has faded; every
  // half second each button's place is tapped; `play` runs at every frame
  // (what the activity itself asks for on the way). Returns "" once the
  // activity has moved on, else what went wrong first.
  std::string watchTheWindow(const std::function<void()>& play, double limit = 30) {
    ActivityScene* a = activity();
    const double start = game->now();
    double nextTaps = start;
    std::vector<Vec2> places;
    for (engine::MenuItemImage* b : controlBar()) places.push_back(centreInWorld(b));
    auto movedOn = [&] { return game->director().isSceneChangePending() || a->nextButton()->isEnabled(); };
    while (game->now() - start < limit) {
      if (movedOn()) return "";
      std::string when = " " + std::to_string(game->now() - start) + " s after the end of play";
      for (engine::MenuItemImage* b : controlBar()) {
        if (b->isEnabled()) return b->pictureName() + " answers" + when;
        if (game->now() - start > 0.55 && b->getOpacity() > 0) return b->pictureName() + " shows" + when;
      }
      if (play) play();
      if (game->now() >= nextTaps) {
        nextTaps += 0.5;
        for (Vec2 p : places)
          if (!movedOn()) game->tap(p);
      } else {
        game->frame();
      }
    }
    return "the activity did not move on";
  }
};

TEST_F(AfterCompletion, NothingComesBackBeforeTheActivityMovesOn) {
  struct Row {
    int number;
    const char* pending;  // what is left pending at the winning move
    std::function<void()> playToTheLastMove;
    std::function<void()> lastMove;
    std::function<void()> inTheWindow = {};
  } rows[] = {
      // A question replay and a placed piece's voice, both just before the last drop.
      {1, "a question replay and a wiggle",
       [this] {
         placeAllButOne();
         tapQuestion();
         tapPlacedPiece();
       },
       [this] { placeOffered(); }},
      // And after the praise a character's voice, while the colour question is on its way.
      {2, "a question replay and a voice",
       [this] {
         placeAllButOne();
         tapQuestion();
         tapPlacedPiece();
       },
       [this] { placeOffered(); }, [this] { answerTheColourQuestion(); }},
      {4, "a question replay and a voice",
       [this] {
         placeAllButOne();
         tapQuestion();
         tapPlacedPiece();
       },
       [this] { placeOffered(); }},
      {7, "a question replay and a voice",
       [this] {
         placeAllButOne();
         tapQuestion();
         tapPlacedPiece();
       },
       [this] { placeOffered(); }},
      // Completed after the question, before the tune: the intro's start of the tune is still to come.
      {3, "the intro's tune", [this] { game->advance(1.2); }, [this] { traceToTheGate(); }},
      // The question waits while a card is judged: only the round's own steps are pending.
      {5, "the reveal",
       [this] {
         answerRound();
         answerRound();
         ASSERT_TRUE(runUntil([&] { return as<Game05Scene>()->state().inputState == Game05Scene::State::kAccepted; }));
       },
       [this] { answerRound(); }},
      {6, "a question replay",
       [this] {
         for (int hit = 0; hit < 9; ++hit) hitLamb();
         game->advance(4.5);  // the tune has started
         tapQuestion();
       },
       [this] { hitLamb(); }},
      {8, "a question replay",
       [this] {
         game->advance(3.6);  // the tune has started
         findPair();
         findPair();
         tapQuestion();
       },
       [this] { findPair(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("activity " + std::to_string(row.number) + ", pending: " + row.pending);
    ActivityScene* a = openActivity(row.number, 4);
    row.playToTheLastMove();
    ASSERT_FALSE(a->isCompleted());
    row.lastMove();
    ASSERT_TRUE(a->isCompleted());
    // The winning move is the completion; the bar closes at the end of play
    // (at once, or after activity 5's reveal and activity 6's last lamb).
    ASSERT_TRUE(runUntil([&] { return !a->prevButton()->isEnabled(); }));
    int from = int(trace.lines().size());
    spokeInTheWindow_ = false;
    EXPECT_EQ(watchTheWindow(row.inTheWindow), "");

    EXPECT_EQ(countFrom(from, "audio.effects.stopall"), 0) << "no question replayed";
    EXPECT_EQ(countFrom(from, "log counterabort"), 0);
    EXPECT_EQ(game->app().musicChoice, MusicChoice::kOwnTunes) << "no sound button answered";
    EXPECT_EQ(countFrom(from, "scene.replace"), a->values().advancesByItself ? 1 : 0);
    if (a->values().advancesByItself) {
      EXPECT_EQ(
          countFrom(from, "scene.replace " + activityClass(nextActivity(a->values().number)) + " pageturn 1 forward"),
          1);
    } else {
      for (engine::MenuItemImage* b : {a->homeButton(), a->questionButton(), a->soundOneButton(), a->soundTwoButton()})
        EXPECT_FALSE(b->isEnabled()) << b->pictureName() << " came back with prev and next";
    }
  }
}

// A voice just before the winning drop: completion keeps the bar's buttons
// off, but the tune the voice lowered comes back at its time, 1.5 s after
// the voice, not only with the celebration's restore.
TEST_F(AfterCompletion, TheTuneAVoiceLoweredComesBackAtItsTime) {
  for (int number : {1, 2, 4, 7}) {
    SCOPED_TRACE("activity " + std::to_string(number));
    ActivityScene* a = openActivity(number, 4);
    placeAllButOne();
    double spoke = game->now();
    tapPlacedPiece();
    placeOffered();
    ASSERT_TRUE(a->isCompleted());
    EXPECT_EQ(musicVolume(), 0.3f);
    game->advance(spoke + 1.55 - game->now());
    EXPECT_EQ(musicVolume(), 1.0f) << "the tune is back 1.5 s after the voice";
    for (engine::MenuItemImage* b : {a->questionButton(), a->soundOneButton(), a->soundTwoButton()})
      EXPECT_FALSE(b->isEnabled()) << b->pictureName() << " came back before the activity moved on";
  }
}
