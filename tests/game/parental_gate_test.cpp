/*
 * Exercises the menu's parental gate from the outside: taps, drags and key presses go in,
 * simulated time is advanced, and the results are read from labels, node positions, menu state and
 * the event trace. A typical test calls launchToMenu, then openGate, reads the digits to enter
 * from asked(), and types an answer with tapDigits. The order matters, because the digits are
 * known only once the gate is showing. Trace checks take a mark() just before the action of
 * interest and compare what follows it, while a few count over the whole trace.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "engine/input/key_codes.h"
#include "menu/digit_words.h"
#include "menu_fixture.h"
#include "runner/scene_query.h"

using Digits = std::vector<int>;

namespace {
// Indexed by digit minus one, so digit 7 is kWords[6]. Spelled out here so that expected prompts
// do not come from digitWord, which is itself under test.
const std::vector<std::string> kWords{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
const char* kToMore = "scene.replace MoreAppsScene fade 1 32,199,100";
const char* kToInfo = "scene.replace FocusAreasScene fade 1 32,199,100";

// Needs three digits from 1 to 9, since a 0 would index before the table. {7, 2, 5} gives "seven,
// two, five".
std::string promptFor(const Digits& d) { return kWords[d[0] - 1] + ", " + kWords[d[1] - 1] + ", " + kWords[d[2] - 1]; }
// A digit that was not asked for.
int notAsked(const Digits& a) {
  // The loop needs no upper bound: three asked digits can rule out at most 1, 2 and 3, so the
  // result is never above 4 and always has a key. {1, 2, 3} gives 4; {2, 5, 9} gives 1.
  for (int d = 1;; ++d)
    if (std::find(a.begin(), a.end(), d) == a.end()) return d;
}
}  // namespace

TEST(DigitWords, OneToNineInLowerCaseAndNothingForOtherNumbers) {
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(digitWord(d), kWords[d - 1]);
  // 0 and 10 sit just outside the valid range on either side.
  for (int bad : {0, 10, -3}) EXPECT_EQ(digitWord(bad), "") << bad;
  EXPECT_EQ(gatePrompt({"seven", "two", "five"}), "seven, two, five");
}

TEST_F(MenuTest, EveryShowingAsksThreeDifferentDigitsSpelledOut) {
  launchToMenu();
  std::set<int> seen;
  // Sixty showings make the nine-digit check at the end dependable: if digits are drawn evenly,
  // one given digit is missed with a chance of (2/3)^60, about 3 in 10^11. Odd rounds open the
  // gate from the info button, even ones from the showcase.
  for (int round = 0; round < 60; ++round) {
    openGate(round % 2 ? kInfo : kShowcase);
    Digits a = asked();
    std::set<int> distinct(a.begin(), a.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (int d : a) EXPECT_TRUE(d >= 1 && d <= 9) << d;
    seen.insert(a.begin(), a.end());
    EXPECT_EQ(menu()->promptLabel()->getString(), promptFor(a));
    EXPECT_EQ(menu()->state().askedWords[2], kWords[a[2] - 1]);
    // From the second round on, this and the empty slots prove a reset, because the previous round
    // left one digit entered.
    EXPECT_EQ(menu()->state().enteredCount, 0);
    for (auto* label : menu()->slotLabels()) EXPECT_EQ(label->getString(), "");
    tapDigits({a[0]});  // leaves a digit in a slot for the next showing to clear
    tapPicture(kClose);
    ASSERT_FALSE(gateShown());
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST_F(MenuTest, GateLabelsUseTheGateFontColourAndSizes) {
  launchToMenu();
  MainMenuScene* m = menu();
  float vw = game->director().getVisibleSize().width;
  // Before the gate is first opened the labels still hold placeholder text: capitals here and "0"
  // in the slots. Opening it replaces both.
  EXPECT_EQ(m->promptLabel()->getString(), "ONE, TWO, THREE");
  // Font sizes scale with the visible width: 55 at a width of 1920, 27.5 at 960.
  EXPECT_FLOAT_EQ(m->promptLabel()->getFontSize(), vw / 1920 * 55);
  EXPECT_EQ(m->promptLabel()->getParent(), m->lockPanel());
  engine::Size panel = m->lockPanel()->getContentSize();
  // Measured in the panel's own coordinates, because the label is the panel's child.
  EXPECT_EQ(m->promptLabel()->getPosition(), engine::Vec2(panel.width / 2, 0.74f * panel.height));
  for (int i = 0; i < 3; ++i) {
    engine::Label* label = m->slotLabels()[i];
    EXPECT_EQ(label->getString(), "0");
    EXPECT_FLOAT_EQ(label->getFontSize(), vw / 1920 * 80);
    EXPECT_EQ(label->getParent(), m->answerSlots()[i]);
    EXPECT_EQ(label->getContentSize().width, m->answerSlots()[i]->getContentSize().width);  // the line width
    EXPECT_FALSE(m->answerSlots()[i]->isEnabled());
  }
  for (engine::Label* label : {m->promptLabel(), m->slotLabels()[0]})
    EXPECT_EQ(label->getColor(), (engine::Color3B{102, 102, 102}));
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(m->lockKeys()[d - 1]->getTag(), d);
}

TEST_F(MenuTest, GateLayoutFollowsThePanelTheCloseButtonAndKeyOne) {
  launchToMenu();
  MainMenuScene* m = menu();
  engine::Size visible = game->director().getVisibleSize();
  const float vw = visible.width, vh = visible.height;
  const engine::Size panel = m->lockPanel()->getContentSize(), close = m->lockClose()->getContentSize();
  const engine::Size key = m->lockKeys()[0]->getContentSize();
  // Rows and slots are spaced in key heights. With a height of zero they would all collapse onto
  // vh / 2 and the position checks would prove little.
  ASSERT_GT(key.height, 0);
  const float column[3] = {vw / 2 - 1.3f * key.width, vw / 2, vw / 2 + 1.3f * key.width};
  const float key5y = vh / 2 - 1.5f * key.height;
  // With vh = 1000 and keys 100 high, the rows lie at 480, 350 and 220, and the slots below at
  // 590. Neighbouring rows are 1.3 key heights apart, the same factor that the columns apply to
  // the key width.
  const float row[3] = {vh / 2 - 0.2f * key.height, key5y, key5y - 1.3f * key.height};
  struct Case {
    std::string what;
    engine::Node* node;
    engine::Vec2 centre;
  };
  std::vector<Case> cases{
      {"backdrop", m->lockBackdrop(), {vw / 2, vh / 2}},
      {"panel", m->lockPanel(), {vw / 2, vh / 2}},
      {"close",
       m->lockClose(),
       {vw / 2 + panel.width / 2 - 0.12f * close.width, vh / 2 + panel.height / 2 - close.height / 7.5f}},
  };
  // Key 6 gives column 5 % 3 = 2 and row 5 / 3 = 1: the right end of the middle row.
  for (int d = 1; d <= 9; ++d)
    cases.push_back({"key " + std::to_string(d), m->lockKeys()[d - 1], {column[(d - 1) % 3], row[(d - 1) / 3]}});
  for (int i = 0; i < 3; ++i)
    cases.push_back({"slot " + std::to_string(i + 1), m->answerSlots()[i], {column[i], vh / 2 + 0.9f * key.height}});
  // Filled in the order of the cases table, so rearranging that table would break the comparison
  // with getChildren.
  std::vector<engine::Node*> order;
  for (const Case& c : cases) {
    EXPECT_NEAR(c.node->getPositionX(), c.centre.x, 0.01) << c.what;
    EXPECT_NEAR(c.node->getPositionY(), c.centre.y, 0.01) << c.what;
    EXPECT_EQ(c.node->getParent(), m->lockScreen()) << c.what;
    order.push_back(c.node);
  }
  // Backdrop, panel, close, keys 1 to 9, slots: the overlay's items in that order.
  EXPECT_EQ(m->lockScreen()->getChildren(), order);
  EXPECT_FLOAT_EQ(m->lockBackdrop()->getScale(), 2.0f);
  EXPECT_EQ(m->lockScreen()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(MenuTest, TheRightDigitsOpenTheScreenTheGateWasOpenedFor) {
  struct Case {
    const char* opener;
    const char* label;
    const char* replace;
    const char* screen;
  } cases[] = {{kShowcase, "correct input for MORE", kToMore, "MoreAppsScene"},
               {kInfo, "correct input for INFO", kToInfo, "FocusAreasScene"}};
  for (const Case& c : cases) {
    launchToMenu();
    openGate(c.opener);
    Digits a = asked();
    tapDigits(a);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu()->slotLabels()[i]->getString(), std::to_string(a[i]));
    // The search starts at the menu's own analytics entry, so scene changes that led to the menu
    // are not counted. -1 means no change has begun yet.
    EXPECT_EQ(trace.find("scene.replace", trace.find("analytics.ga MAIN MENU")), -1) << "the check waits 0.2 s";
    int from = mark();
    // Just past the 0.2 s wait, so the check has fired but the fade has barely started.
    game->advance(0.25);
    std::vector<std::string> expected = eventLines("parent lock check", c.label);
    expected.push_back(c.replace);
    EXPECT_EQ(menuSays(from), expected) << c.opener;
    game->advance(1.1);
    EXPECT_EQ(static_cast<engine::Scene*>(game->screen())->getScreenName(), c.screen);
  }
}

TEST_F(MenuTest, WrongAnswersShakeTheGateInPlaceAndCloseIt) {
  struct Case {
    const char* name;
    // A function rather than fixed digits, because a wrong answer has to be built from whatever
    // the gate asks. For 7, 2, 5 the four cases type 2, 5, 7; then 7, 5, 2; then 7, 7, 2; and
    // finally 7, 2, 1.
    std::function<Digits(const Digits&)> entered;
  } cases[] = {
      {"right digits, other order",
       [](const Digits& a) {
         return Digits{a[1], a[2], a[0]};
       }},
      {"last two swapped",
       [](const Digits& a) {
         return Digits{a[0], a[2], a[1]};
       }},
      {"a repeated digit",
       [](const Digits& a) {
         // Each typed digit was asked for, so a check of membership alone would wrongly accept
         // this answer.
         return Digits{a[0], a[0], a[1]};
       }},
      {"one digit not asked",
       [](const Digits& a) {
         return Digits{a[0], a[1], notAsked(a)};
       }},
  };
  for (const Case& c : cases) {
    launchToMenu();
    openGate(kShowcase);
    Digits typed = c.entered(asked());
    tapDigits(typed);
    int from = mark();
    float lowest = 0, highest = 0;
    bool shownDuringShake = true;
    for (int frame = 0; frame < 30; ++frame) {  // half a second: the wait, the shake and beyond
      game->frame();
      float x = menu()->lockScreen()->getPositionX();
      lowest = std::min(lowest, x), highest = std::max(highest, x);
      // Visibility is sampled only while the gate is off centre, since it is expected to be hidden
      // once the shake is over.
      if (x != 0) shownDuringShake = shownDuringShake && gateShown();
    }
    EXPECT_EQ(since(from), eventLines("parent lock check", "PARENT LOCK incorrect input")) << c.name;
    // The swing is 5% of the panel's width to each side, so 40 for a panel 800 wide. The half-unit
    // tolerance allows for frames that do not land exactly on the peak.
    float d = 0.05f * menu()->lockPanel()->getBoundingBox().size.width;
    EXPECT_NEAR(highest, d, 0.5f) << c.name;
    EXPECT_NEAR(lowest, -d, 0.5f) << c.name;
    EXPECT_TRUE(shownDuringShake) << c.name;
    EXPECT_EQ(menu()->lockScreen()->getPosition(), engine::Vec2(0, 0)) << c.name;
    EXPECT_FALSE(gateShown()) << c.name;
    // What was typed stays until the gate is shown again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu()->slotLabels()[i]->getString(), std::to_string(typed[i]));
    EXPECT_EQ(menu()->state().enteredCount, 3);
  }
}

TEST_F(MenuTest, DuringTheWaitNothingCancelsTheCheck) {
  enum class Then { FourthTap, CloseButton, Backdrop };
  struct Case {
    const char* name;
    bool right;
    Then then;
    std::vector<std::string> closeEvent;
  } cases[] = {
      {"right, a fourth tap", true, Then::FourthTap, {}},
      {"wrong, a fourth tap", false, Then::FourthTap, {}},
      {"right, closed", true, Then::CloseButton, eventLines("button tap", "PARENT LOCK CLOSE tapped")},
      {"wrong, closed", false, Then::CloseButton, eventLines("button tap", "PARENT LOCK CLOSE tapped")},
      {"right, backdrop", true, Then::Backdrop, eventLines("button tap", "PARENT LOCK CLOSE tapped")},
  };
  for (const Case& c : cases) {
    launchToMenu();
    openGate(kShowcase);
    MainMenuScene* m = menu();  // alive until the page it leads to has faded in
    Digits a = asked();
    // Reversing three different digits always gives a wrong answer, though the middle one still
    // matches.
    Digits typed = c.right ? a : Digits{a[2], a[1], a[0]};
    tapDigits(typed);
    int from = mark();
    // The extra digit is one that was not asked for, so letting it into the answer would turn the
    // right case wrong.
    if (c.then == Then::FourthTap) tapDigits({notAsked(a)});
    if (c.then == Then::CloseButton) tapPicture(kClose);
    if (c.then == Then::Backdrop) game->tap({5, 5});
    // Nothing but the close event may appear yet; the check's own events must come only after the
    // wait.
    EXPECT_EQ(menuSays(from), c.closeEvent) << c.name;

    bool movedWhileHidden = false;
    for (int frame = 0; frame < 30; ++frame) {
      game->frame();
      if (m->lockScreen()->getPositionX() != 0 && !m->lockScreen()->isVisible()) movedWhileHidden = true;
    }
    std::vector<std::string> expected = c.closeEvent;
    if (c.right) {
      auto e = eventLines("parent lock check", "correct input for MORE");
      expected.insert(expected.end(), e.begin(), e.end());
      expected.push_back(kToMore);
    } else {
      auto e = eventLines("parent lock check", "PARENT LOCK incorrect input");
      expected.insert(expected.end(), e.begin(), e.end());
    }
    EXPECT_EQ(menuSays(from), expected) << c.name;
    if (c.then == Then::FourthTap) {
      // The counter runs on past three, while the slots keep the first three digits.
      EXPECT_EQ(m->state().enteredCount, 4) << c.name;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(m->slotLabels()[i]->getString(), std::to_string(typed[i]));
    }
    if (!c.right && c.then != Then::FourthTap) {
      EXPECT_TRUE(movedWhileHidden) << c.name << ": the hidden gate shakes";
    }
  }
}

TEST_F(MenuTest, ThePanelKeepsTapsTheBackdropAndCloseButtonCloseTheGate) {
  struct Case {
    const char* name;
    // Evaluated inside the loop, because this table is built before the menu is launched and the
    // gate opened.
    std::function<engine::Vec2()> where;
    bool closes;
  } cases[] = {
      {"panel's blank corner",
       [this] {
         engine::Rect b = boxInWorld(picture(kPanel));
         return engine::Vec2(b.minX() + 10, b.minY() + 10);
       },
       false},
      {"prompt", [this] { return centreInWorld(menu()->promptLabel()); }, false},
      {"answer slot", [this] { return centreInWorld(menu()->answerSlots()[1]); }, false},
      {"backdrop corner", [] { return engine::Vec2(5, 5); }, true},
      {"backdrop over the info button", [this] { return at(kInfo); }, true},
      {"close button", [this] { return at(kClose); }, true},
  };
  for (const Case& c : cases) {
    launchToMenu();
    openGate(kShowcase);
    engine::Vec2 at = c.where();
    int from = mark();
    game->tap(at);
    game->advance(0.3);
    std::vector<std::string> expected;
    // Closing over the info button expects the same single event, which shows that the tap does
    // not reach the button beneath.
    if (c.closes) expected = eventLines("button tap", "PARENT LOCK CLOSE tapped");  // and no sound
    EXPECT_EQ(since(from), expected) << c.name;
    EXPECT_EQ(gateShown(), !c.closes) << c.name;
    EXPECT_EQ(menu()->state().enteredCount, 0) << c.name;
  }
}

TEST_F(MenuTest, AKeyCountsOnlyWhenTheTouchEndsOnIt) {
  launchToMenu();
  openGate(kShowcase);
  // The touch starts on key 1 and ends on key 2, and neither may be entered.
  game->drag(at(keyPicture(1)), at(keyPicture(2)), 0.2);
  EXPECT_EQ(menu()->state().enteredCount, 0);
  tapDigits({5});
  EXPECT_EQ(menu()->state().enteredCount, 1);
  EXPECT_EQ(menu()->state().enteredDigits[0], 5);
  EXPECT_EQ(trace.count("audio.effect"), 1) << "only the showcase click: keys are silent";
}

TEST_F(MenuTest, OnlyOneSceneChangeEverStarts) {
  struct Case {
    const char* name;
    bool checkFirst;  // let the check fire before pressing play and back
    const char* change;
  } cases[] = {{"play pressed during the wait", false, "scene.replace Game01Scene"},
               {"play and back pressed during the fade", true, kToMore}};
  // The counts below span the whole trace, so each case relies on launchToMenu starting a fresh
  // one.
  for (const Case& c : cases) {
    launchToMenu();
    openGate(kShowcase);
    tapDigits(asked());
    // Firing the check first puts the tap and the back key inside the fade. Otherwise the gate is
    // closed, so that its backdrop does not catch the tap meant for play while the check is still
    // pending.
    if (c.checkFirst)
      game->advance(0.25);
    else
      tapPicture(kClose);
    game->tap({540, 150});  // the pulsing play button, or the fade's hold on input
    game->key(engine::kKeyBack);
    // Long enough for the rest of the wait and a whole fade, so a second scene change would have
    // shown up in the trace.
    game->advance(1.5);
    EXPECT_EQ(trace.count("scene.replace Game01Scene") + trace.count("scene.replace MoreAppsScene"), 1) << c.name;
    // The sum above allows either scene; this pins down which change has to win.
    EXPECT_EQ(trace.count(c.change), 1) << c.name;
    EXPECT_FALSE(game->ended()) << c.name;
  }
}
