// The frame every activity shares: the ring, the skip and ad-pacing rules,
// the question and music buttons, the celebration and leaving.
#include "activities/game03_scene.h"
#include "activities/game05_scene.h"
#include "activity_fixture.h"
#include "engine/scene/particle_system.h"

namespace {
struct RingStop {
  int from, next, prev;
};
constexpr RingStop kRing[] = {{1, 2, 7}, {2, 8, 1}, {8, 3, 2}, {3, 4, 8}, {4, 5, 3}, {5, 6, 4}, {6, 7, 5}, {7, 1, 6}};

const RingStop& stopOf(int number) {
  for (const RingStop& s : kRing)
    if (s.from == number) return s;
  return kRing[0];
}
}  // namespace

TEST_F(ActivityTest, NextAndPrevWalkTheRingWithPageTurnsForwardsAndBackwards) {
  for (bool forward : {true, false}) {
    openActivity(1);
    int at = 1;
    for (int step = 0; step < 8; ++step) {
      int to = forward ? stopOf(at).next : stopOf(at).prev;
      trace.clear();
      tapNode(forward ? activity()->nextButton() : activity()->prevButton());
      std::string replace = "scene.replace " + activityClass(to) + " pageturn 1 " + (forward ? "forward" : "backward");
      int replaced = trace.find(replace);
      ASSERT_GE(replaced, 0) << "from " << at << ": " << replace;
      EXPECT_EQ(trace.count("scene.replace"), 1);
      EXPECT_LT(trace.find("audio.effects.stopall"), replaced);
      EXPECT_LT(trace.find("audio.music.stop"), replaced);
      EXPECT_GT(trace.find("audio.effect audio/0_pageTurn.mp3", replaced), replaced);
      settle();
      // Four skips in a row earn an interstitial, which takes the first tap.
      if (trace.find("host showKidozInterstitial") >= 0) closeInterstitial();
      EXPECT_EQ(screenName(), activityClass(to));
      ASSERT_NE(activity(), nullptr);
      EXPECT_EQ(activity()->values().number, to);
      at = to;
    }
    EXPECT_EQ(at, 1);  // the ring closes
  }
}

// Completion is played through touches on activity 1; after it the home
// button has closed with the control bar, so only prev, next and back leave.
TEST_F(ActivityTest, OnlyPrevOrNextBeforeCompletionCountsASkip) {
  struct Case {
    const char* leave;
    bool done;
    bool counts;
    const char* lands;
  } cases[] = {{"next", false, true, "Game02Scene"},    {"prev", false, true, "Game07Scene"},
               {"home", false, false, "MainMenuScene"}, {"back", false, false, "MainMenuScene"},
               {"next", true, false, "Game02Scene"},    {"prev", true, false, "Game07Scene"},
               {"back", true, false, "MainMenuScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.leave) + (c.done ? " after completion" : " before completion"));
    ActivityScene* a = openActivity(1);
    if (c.done) {
      completeStickerBoard();
      game->advance(6);  // the celebration, up to the return of prev and next
      ASSERT_TRUE(a->nextButton()->isEnabled());
      trace.clear();
    }
    std::string leave = c.leave;
    if (leave == "back")
      game->key(engine::kKeyBack);
    else
      tapNode(leave == "next" ? a->nextButton() : leave == "prev" ? a->prevButton() : a->homeButton());
    EXPECT_EQ(trace.count("log counterabort"), c.counts ? 1 : 0);
    EXPECT_EQ(stored(kAbortedCounterKey), c.counts ? 1 : 0);
    settle();
    EXPECT_EQ(screenName(), c.lands);
  }
}

TEST_F(ActivityTest, HomeAndTheBackKeyTurnBackToTheMenuWithAClick) {
  for (bool byKey : {false, true}) {
    ActivityScene* a = openActivity(4);
    game->advance(4);
    trace.clear();
    if (byKey) {
      game->key(20);  // any other key is only logged
      EXPECT_GE(trace.find("log Key with keycode 20 pressed"), 0);
      EXPECT_EQ(trace.count("scene.replace"), 0);
      game->key(engine::kKeyBack);
      EXPECT_GE(trace.find("log Key with keycode 6 pressed"), 0);
    } else {
      tapNode(a->homeButton());
    }
    int replaced = trace.find("scene.replace MainMenuScene pageturn 1 backward");
    ASSERT_GE(replaced, 0);
    EXPECT_LT(trace.find("audio.music.stop"), replaced);
    EXPECT_GT(trace.find("audio.effect audio/button.mp3", replaced), replaced);
    settle();
    EXPECT_EQ(screenName(), "MainMenuScene");
  }
}

// Four skips in a row earn an interstitial at every start until the next
// skip; the feed belongs to activity 1 alone.
TEST_F(ActivityTest, InterstitialAfterTheFourthSkipUntilTheNextSkip) {
  struct Visit {
    const char* how;  // "open N" starts activity N afresh in this run
    int lands;
    bool interstitial;
  } visits[] = {{"open", 1, false}, {"next", 2, false}, {"next", 8, false}, {"next", 3, false},
                {"next", 4, true},  {"home", 0, false}, {"open", 1, true},  {"back", 0, false},
                {"open", 5, true},  {"next", 6, false}, {"prev", 5, false}};
  launchToMenu();
  for (const Visit& v : visits) {
    std::string how = v.how;
    SCOPED_TRACE(how + " to " + std::to_string(v.lands));
    if (how == "open") {
      enterActivity(v.lands);
    } else {
      trace.clear();
      ActivityScene* a = activity();
      if (how == "back")
        game->key(engine::kKeyBack);
      else
        tapNode(how == "next" ? a->nextButton() : how == "prev" ? a->prevButton() : a->homeButton());
      settle();
    }
    EXPECT_EQ(trace.count("host showKidozInterstitial"), v.interstitial ? 1 : 0);
    EXPECT_EQ(trace.count("host showKidozFeed"), v.lands == 1 ? 1 : 0);
    EXPECT_EQ(screenName(), v.lands ? activityClass(v.lands) : "MainMenuScene");
    if (v.interstitial) closeInterstitial();
  }
  EXPECT_EQ(stored(kAbortedCounterKey), 2);
}

TEST_F(ActivityTest, TwoCompletionsEarnOneInterstitialAndAreResetAtThatStart) {
  launchToMenu();
  game->app().incKidozCounterComplete();
  game->app().incKidozCounterComplete();
  ASSERT_EQ(stored(kCompletedCounterKey), 2);
  enterActivity(6);
  int reset = trace.find("log countercomplete 2");
  ASSERT_GE(reset, 0);
  EXPECT_GT(trace.find("store.set kidozCounter-Completed 0", reset), reset);
  EXPECT_GT(trace.find("host showKidozInterstitial", reset), reset);
  EXPECT_EQ(stored(kCompletedCounterKey), 0);
  closeInterstitial();
  tapNode(activity()->nextButton());  // one skip: the next start earns nothing
  settle();
  EXPECT_EQ(screenName(), "Game07Scene");
  EXPECT_EQ(trace.count("host showKidozInterstitial"), 1);
}

// The question and music buttons ignore taps until the tune starts, and for
// the replay time after a replay, half transparent.
TEST_F(ActivityTest, QuestionAndTuneTimelineOfEveryActivity) {
  struct Case {
    int number;
    float pause, replay;
    const char* question;
    const char* tune;  // with the launch's music choice (own tunes)
  } cases[] = {{1, 2.0f, 2.0f, "audio/1_qn.mp3", "audio/bg_game1.mp3"},
               {2, 2.0f, 2.0f, "audio/1_qn.mp3", "audio/bg_game1.mp3"},
               {3, 2.5f, 2.5f, "audio/3_qn.mp3", "audio/bg_game3.mp3"},
               {4, 2.0f, 2.0f, "audio/1_qn.mp3", "audio/bg_game4.mp3"},
               {5, 3.0f, 2.5f, "audio/5_qn.mp3", "audio/bg_common.mp3"},
               {6, 3.5f, 3.5f, "audio/6_qn.mp3", "audio/bg_game6.mp3"},
               {7, 2.0f, 2.0f, "audio/1_qn.mp3", "audio/bg_game7.mp3"},
               {8, 2.5f, 2.5f, "audio/8_qn.mp3", "audio/bg_common.mp3"}};
  const float margin = 0.1f;
  for (const Case& c : cases) {
    SCOPED_TRACE("activity " + std::to_string(c.number));
    ActivityScene* a = openActivity(c.number);
    engine::MenuItemImage* question = a->questionButton();
    EXPECT_GE(trace.find("audio.music.volume 1"), 0);
    EXPECT_GE(trace.find("audio.music.preload audio/bg_common.mp3"), 0);
    EXPECT_EQ(trace.count("audio.music.preload"), c.tune == std::string("audio/bg_common.mp3") ? 1 : 2);
    game->advance(1 - margin);
    EXPECT_EQ(trace.count("audio.effect " + std::string(c.question)), 0);
    game->advance(2 * margin);
    int asked = trace.find("audio.effect " + std::string(c.question));
    ASSERT_GE(asked, 0);
    EXPECT_EQ(trace.lines()[asked - 1].text(), "audio.effects.volume 2");
    game->advance(c.pause - 3 * margin);
    EXPECT_FALSE(question->isEnabled());
    tapNode(question);  // ignored
    EXPECT_EQ(trace.count("audio.effect " + std::string(c.question)), 1);
    EXPECT_EQ(trace.count("audio.music.play"), 0);
    game->advance(2 * margin);
    EXPECT_GE(trace.find("audio.music.play " + std::string(c.tune) + " loop"), 0);
    if (c.number == 5) {
      // The card game's buttons wait for its first round to ask its question.
      EXPECT_FALSE(question->isEnabled());
      for (int frame = 0; frame < 60 * 15 && !question->isEnabled(); ++frame) game->frame();
    }
    EXPECT_TRUE(question->isEnabled());

    int before = int(trace.lines().size());
    tapNode(question);
    EXPECT_FALSE(question->isEnabled());
    for (engine::MenuItemImage* b : {question, a->soundOneButton(), a->soundTwoButton()}) {
      EXPECT_FALSE(b->isEnabled());
      EXPECT_EQ(b->getOpacity(), 127);
    }
    EXPECT_GE(trace.find("audio.effects.stopall", before), 0);
    EXPECT_GE(trace.find("audio.music.volume 0.3", before), 0);
    EXPECT_EQ(musicVolume(), 0.3f);
    game->advance(c.replay - 2 * margin);
    EXPECT_FALSE(question->isEnabled());
    tapNode(question);  // still ignored
    game->advance(2 * margin);
    for (engine::MenuItemImage* b : {question, a->soundOneButton(), a->soundTwoButton()}) {
      EXPECT_TRUE(b->isEnabled());
      EXPECT_EQ(b->getOpacity(), 255);
    }
    EXPECT_EQ(musicVolume(), 1.0f);
    EXPECT_EQ(countFrom(before, "audio.effects.stopall"), 1);
  }
}

TEST_F(ActivityTest, MusicChoiceIsCarriedAcrossActivities) {
  constexpr MusicChoice kOwn = MusicChoice::kOwnTunes, kCommon = MusicChoice::kCommonTune;
  struct Visit {
    int number;         // reached by next from the row before
    const char* press;  // the music button pressed once the tune runs, or ""
    const char* tune;   // what plays then
    bool soundOne, soundTwo;
    MusicChoice choice;
  } visits[] = {{1, "", "audio/bg_game1.mp3", false, true, kOwn},  // the launch's choice: own tunes
                {1, "two", "audio/bg_common.mp3", true, false, kCommon},
                {2, "", "audio/bg_common.mp3", true, false, kCommon},   // the choice holds
                {8, "", "audio/bg_common.mp3", false, false, kCommon},  // no music buttons
                {3, "", "audio/bg_common.mp3", true, false, kCommon},
                {4, "one", "audio/bg_game4.mp3", false, true, kOwn},
                {5, "", "audio/bg_common.mp3", false, false, kOwn},  // the common tune only
                {6, "", "audio/bg_game6.mp3", false, true, kOwn}};
  openActivity(1);
  for (const Visit& v : visits) {
    if (activity()->values().number != v.number) {
      tapNode(activity()->nextButton());
      settle();
    }
    ActivityScene* a = activity();
    ASSERT_EQ(a->values().number, v.number);
    SCOPED_TRACE("activity " + std::to_string(v.number) + " press " + v.press);
    game->advance(5);
    std::string press = v.press;
    if (!press.empty()) {
      trace.clear();
      tapNode(press == "one" ? a->soundOneButton() : a->soundTwoButton());
      int stop = trace.find("audio.music.stop");
      ASSERT_GE(stop, 0);
      EXPECT_EQ(trace.find("audio.music.play " + std::string(v.tune) + " loop", stop), stop + 1);
    }
    EXPECT_EQ(engine::AudioEngine::getInstance().getCurrentMusic(), v.tune);
    EXPECT_EQ(a->soundOneButton()->isVisible(), v.soundOne);
    EXPECT_EQ(a->soundTwoButton()->isVisible(), v.soundTwo);
    EXPECT_EQ(AppShell::getDelegate()->musicChoice, v.choice);
  }
}

// Where the eight celebrations differ: ducking, particles, timings and what follows.
TEST_F(ActivityTest, EachActivityCelebratesInItsOwnForm) {
  struct Case {
    int number;
    bool ducks, particles;
    int z;
    float hideAt, endAt;  // after the start of fn_stars
    bool advances;
  } cases[] = {{1, true, true, 5, 1.5f, 2.0f, false}, {2, true, false, 0, 0, 0, false},
               {3, true, true, 5, 1.0f, 3.0f, true},  {4, true, true, 5, 1.5f, 2.0f, false},
               {5, false, true, 5, 1.5f, 2.0f, true}, {6, true, true, 10, 1.5f, 2.0f, true},
               {7, true, true, 5, 1.5f, 2.0f, false}, {8, true, true, 5, 1.0f, 2.0f, true}};
  const float margin = 0.1f;
  for (const Case& c : cases) {
    SCOPED_TRACE("activity " + std::to_string(c.number));
    ActivityScene* a = openActivity(c.number);
    game->advance(5);
    trace.clear();
    a->fn_stars();
    EXPECT_EQ(trace.count("audio.effect audio/right_"), 1);
    EXPECT_EQ(trace.count("audio.music.volume 0.3"), c.ducks ? 1 : 0);
    int praise = trace.find("audio.effect audio/right_");
    ASSERT_GT(praise, 0);
    EXPECT_EQ(trace.lines()[praise - 1].text(), "audio.effects.volume 2");
    engine::ParticleSystem* stars = a->celebration();
    if (!c.particles) {
      EXPECT_EQ(stars, nullptr);
      game->advance(3 + margin);
      EXPECT_EQ(trace.count("scene.replace"), 0);
      EXPECT_EQ(musicVolume(), 1.0f);
      continue;
    }
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getParent(), a);
    EXPECT_EQ(stars->getLocalZOrder(), c.z);
    EXPECT_EQ(stars->pictureName(), "common/star.png");
    EXPECT_EQ(stars->getPosition(), engine::Vec2(a->getContentSize().width / 2, a->getContentSize().height / 2));
    game->advance(c.hideAt - margin);
    EXPECT_GT(stars->particleCount(), 0) << "the burst gives stars";
    EXPECT_GT(stars->getLife(), 0);
    EXPECT_FLOAT_EQ(stars->getScale(), 4);
    game->advance(2 * margin);
    EXPECT_EQ(stars->getLife(), 0) << "hidden: no more stars are born";
    game->advance(c.endAt - c.hideAt - 2 * margin);
    EXPECT_EQ(trace.count("scene.replace"), 0);
    game->advance(2 * margin);
    if (c.advances) {
      int replaced = trace.find("scene.replace " + activityClass(stopOf(c.number).next) + " pageturn 1 forward");
      EXPECT_GE(replaced, 0);
      EXPECT_GT(trace.find("audio.effect audio/0_pageTurn.mp3", replaced), replaced);
      EXPECT_EQ(trace.count("audio.music.stop"), 0);  // the tune plays on into the next activity
    } else {
      EXPECT_EQ(a->celebration(), nullptr);
      EXPECT_TRUE(a->prevButton()->isVisible() && a->prevButton()->isEnabled());
      EXPECT_TRUE(a->nextButton()->isVisible() && a->nextButton()->isEnabled());
      EXPECT_GT(a->nextButton()->getNumberOfRunningActions(), 0u);
      a->fn_hide();  // a late hide finds no celebration and does nothing
    }
    game->advance(3 - c.endAt);
    EXPECT_EQ(musicVolume(), 1.0f);
    EXPECT_EQ(trace.count("scene.replace"), c.advances ? 1 : 0);
  }
}

// The celebration's sequence runs on after a button asks to leave; it must
// not start a second scene change, and the screen the child chose stays.
TEST_F(ActivityTest, LeavingDuringTheCelebrationChangesTheSceneOnce) {
  struct Case {
    const char* leave;
    const char* lands;
  } cases[] = {{"home", "MainMenuScene"}, {"back", "MainMenuScene"}, {"next", "Game04Scene"}, {"prev", "Game08Scene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leave);
    ActivityScene* a = openActivity(3);
    game->advance(5);
    a->fn_stars();
    game->advance(1.2);  // the particles are up; the advance to activity 4 is 1.8 s away
    trace.clear();
    std::string leave = c.leave;
    if (leave == "back")
      game->key(engine::kKeyBack);
    else
      tapNode(leave == "next" ? a->nextButton() : leave == "prev" ? a->prevButton() : a->homeButton());
    game->advance(5);
    EXPECT_EQ(trace.count("scene.replace"), 1);
    EXPECT_EQ(trace.find(std::string("scene.replace ") + c.lands), trace.find("scene.replace"));
    EXPECT_EQ(trace.count("log scene change"), 0);
    EXPECT_EQ(screenName(), c.lands);
    // One leave, one sound: the page turn between activities, the click to the menu.
    bool toMenu = std::string(c.lands) == "MainMenuScene";
    EXPECT_EQ(trace.count("audio.effect audio/0_pageTurn.mp3"), toMenu ? 0 : 1);
    EXPECT_EQ(trace.count("audio.effect audio/button.mp3"), toMenu ? 1 : 0);
  }
}

TEST_F(ActivityTest, AScreenThatHasAskedToLeaveNeverAsksAgain) {
  ActivityScene* a = openActivity(8);
  trace.clear();
  a->fn_nextGame();
  ASSERT_TRUE(a->isLeaving());
  a->fn_nextGame();
  a->bn_next_tapped();
  a->bn_home_tapped();
  EXPECT_EQ(trace.count("scene.replace"), 1);
  EXPECT_EQ(trace.count("log scene change"), 0);                        // the director was never asked twice
  EXPECT_EQ(trace.count("audio.music.preload audio/bg_game3.mp3"), 1);  // one activity 3 was built
  EXPECT_EQ(trace.count("log counterabort"), 0);
  settle();
  EXPECT_EQ(screenName(), "Game03Scene");
}

TEST_F(ActivityTest, ActivityFiveAsksTheRoundQuestionAndLowersTheMusicForTheIntroQuestion) {
  openActivity(5);
  auto* a = screenAs<Game05Scene>();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->soundOneButton()->isVisible());
  EXPECT_FALSE(a->soundTwoButton()->isVisible());
  game->advance(1.1);
  int asked = trace.find("audio.effect audio/5_qn.mp3");
  ASSERT_GE(asked, 0);
  EXPECT_GE(trace.find("audio.music.volume 0.3"), 0);
  EXPECT_LT(trace.find("audio.music.volume 0.3"), asked);
  // The buttons wait for the first round to ask its own question.
  for (int frame = 0; frame < 60 * 15 && !a->questionButton()->isEnabled(); ++frame) game->frame();
  ASSERT_TRUE(a->questionButton()->isEnabled());
  std::string roundQuestion = "audio.effect audio/5_qn_" + std::to_string(a->state().targetPicture) + ".mp3";
  EXPECT_EQ(trace.count(roundQuestion), 1);
  tapNode(a->questionButton());
  EXPECT_EQ(a->state().inputState, 0);
  EXPECT_EQ(trace.count(roundQuestion), 2);
  game->advance(2.6);
  EXPECT_EQ(a->state().inputState, 1);
  EXPECT_TRUE(a->questionButton()->isEnabled());
  a->bn_sound1_tapped();  // does nothing here
  a->bn_sound2_tapped();
  EXPECT_FALSE(a->soundOneButton()->isVisible() || a->soundTwoButton()->isVisible());
  EXPECT_EQ(engine::AudioEngine::getInstance().getCurrentMusic(), "audio/bg_common.mp3");
}

// The six buttons of every activity: pictures, scales, the order they join
// the bar in, and places taken from the view and from their own boxes.
TEST_F(ActivityTest, TheControlBarOfEveryActivity) {
  for (int number = 1; number <= 8; ++number) {
    SCOPED_TRACE("activity " + std::to_string(number));
    ActivityScene* a = openActivity(number);
    engine::Size view = a->getContentSize();
    engine::MenuItemImage *prev = a->prevButton(), *next = a->nextButton(), *home = a->homeButton(),
                          *question = a->questionButton(), *one = a->soundOneButton(), *two = a->soundTwoButton();
    engine::Node* bar = prev->getParent();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), a);
    EXPECT_EQ(bar->getLocalZOrder(), 10);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(0, 0));
    struct Button {
      engine::MenuItemImage* item;
      const char* picture;
      float scale;
    } buttons[] = {{prev, "common/bn_prev.png", 0.8f}, {next, "common/bn_next.png", 0.8f},
                   {home, "common/bn_home.png", 1},    {question, "common/bn_question.png", 1},
                   {one, "common/bn_sound1.png", 1},   {two, "common/bn_sound2.png", 1}};
    ASSERT_EQ(bar->getChildren().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(bar->getChildren()[i], buttons[i].item) << buttons[i].picture;
      EXPECT_EQ(buttons[i].item->pictureName(), buttons[i].picture);
      EXPECT_FLOAT_EQ(buttons[i].item->getScale(), buttons[i].scale) << buttons[i].picture;
    }
    auto expectAt = [](engine::Node* node, float x, float y) {
      EXPECT_NEAR(node->getPositionX(), x, 1e-3) << node->pictureName();
      EXPECT_NEAR(node->getPositionY(), y, 1e-3) << node->pictureName();
    };
    engine::Size p = prev->getBoundingBox().size, n = next->getBoundingBox().size;
    float top = view.height - p.height / 1.5f;
    expectAt(prev, p.width / 1.5f, top);
    expectAt(next, view.width - n.width / 1.5f, view.height - n.height / 1.5f);
    expectAt(home, prev->getPositionX() + p.width / 2 + home->getBoundingBox().size.width, top);
    expectAt(question, next->getPositionX() - n.width / 2 - question->getBoundingBox().size.width, top);
    for (engine::MenuItemImage* sound : {one, two})
      expectAt(sound, question->getPositionX() - n.width / 2 - sound->getBoundingBox().size.width, top);
    // The launch's choice is the own tune: sound-two shows, where the activity has music buttons.
    bool soundButtons = number != 5 && number != 8;
    EXPECT_FALSE(one->isVisible());
    EXPECT_EQ(two->isVisible(), soundButtons);
    EXPECT_FALSE(a->isCompleted());
  }
}

// The start of a visit: the feed (activity 1 only), then the ad check, then
// the music volume, and the tunes preloaded after the field is built.
TEST_F(ActivityTest, TheBuildChecksTheAdsBeforeItTouchesTheMusic) {
  for (int number : {1, 4}) {
    SCOPED_TRACE("activity " + std::to_string(number));
    launchToMenu();
    game->app().incKidozCounterComplete();
    game->app().incKidozCounterComplete();
    enterActivity(number);
    int feed = trace.find("host showKidozFeed");
    int reset = trace.find("log countercomplete 2");
    int interstitial = trace.find("host showKidozInterstitial");
    int volume = trace.find("audio.music.volume 1");
    int preload = trace.find("audio.music.preload audio/bg_common.mp3");
    EXPECT_EQ(feed >= 0, number == 1);
    if (feed >= 0) {
      EXPECT_LT(feed, reset);
    }
    ASSERT_GE(reset, 0);
    EXPECT_LT(reset, interstitial);
    EXPECT_LT(interstitial, volume);
    EXPECT_LT(volume, preload);
    EXPECT_EQ(trace.count("audio.music.play"), 0);
    closeInterstitial();
  }
}

// The end of a celebration that stays: the stars fade out over half a second,
// then prev and next fade in from opacity 1 and next pulses 1.1 / 0.9.
TEST_F(ActivityTest, TheStarsFadeAndPrevAndNextFadeBackInWithAPulse) {
  ActivityScene* a = openActivity(4);
  game->advance(5);
  for (engine::MenuItemImage* b : {a->prevButton(), a->nextButton()}) {
    b->setVisible(false);
    b->setEnabled(false);
    b->setOpacity(0);
  }
  a->fn_stars();
  engine::RefPtr<engine::ParticleSystem> stars(a->celebration());
  ASSERT_TRUE(stars);
  game->advance(1.75);  // halfway through the fade
  EXPECT_EQ(stars->getLife(), 0);
  EXPECT_NEAR(stars->getOpacity(), 128, 25);
  EXPECT_EQ(stars->getParent(), a);
  game->advance(0.5);  // prev and next came back a quarter second ago
  EXPECT_EQ(stars->getParent(), nullptr);
  for (engine::MenuItemImage* b : {a->prevButton(), a->nextButton()}) {
    EXPECT_TRUE(b->isVisible() && b->isEnabled());
    EXPECT_NEAR(b->getOpacity(), 128, 25) << "fading in from 1";
  }
  game->advance(0.25 + 2 / 60.0);  // the fade began in the frame after the return
  EXPECT_EQ(a->prevButton()->getOpacity(), 255);
  EXPECT_NEAR(a->nextButton()->getScale(), 1.1f, 0.02f);
  game->advance(0.5);
  EXPECT_NEAR(a->nextButton()->getScale(), 0.9f, 0.02f);
  game->advance(0.5);
  EXPECT_NEAR(a->nextButton()->getScale(), 1.1f, 0.02f);
  EXPECT_FLOAT_EQ(a->prevButton()->getScale(), 0.8f);
}
