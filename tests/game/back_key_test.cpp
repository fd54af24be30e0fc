// The back key at the edges: held across a change of screen, its release
// belongs to the screen that had the press; with the gate shown, it closes
// the gate as the close button does and the app stays.
#include <string>
#include <vector>

#include "engine/input/key_codes.h"
#include "menu_fixture.h"
#include "runner_support.h"

using KeyPhase = GameSession::KeyPhase;

namespace {
const std::string kBackLogged = "log Key with keycode 6 pressed";
}

TEST_F(MenuTest, BackHeldOnAParentsScreenReturnsToTheMenuAndTheAppStays) {
  struct Case {
    const char* opener;
    const char* screen;
  } cases[] = {{kInfo, "FocusAreasScene"}, {kShowcase, "MoreAppsScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    launchToMenu();
    openGate(c.opener);
    tapDigits(asked());
    game->advance(1.5);
    ASSERT_EQ(trace.count(std::string("scene.replace ") + c.screen), 1);

    // Held for about a second: the parents' screen acts on the press, the
    // fade to the menu ends while the key is still down.
    game->key(engine::kKeyBack, KeyPhase::Down);
    game->advance(1.2);
    ASSERT_NE(menu(), nullptr);
    int from = mark();
    game->key(engine::kKeyBack, KeyPhase::Up);
    game->advance(0.5);
    EXPECT_EQ(since(from), std::vector<std::string>{}) << "the menu never saw the press";
    EXPECT_FALSE(game->ended());

    // A whole press on the menu is the menu's own: it closes the app.
    game->key(engine::kKeyBack);
    EXPECT_TRUE(game->ended());
  }
}

TEST_F(MenuTest, BackWithTheGateShownClosesItAsTheCloseButtonDoes) {
  struct Case {
    const char* opener;
    bool answeredRight;  // the three right digits tapped just before
  } cases[] = {{kShowcase, false}, {kInfo, false}, {kInfo, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opener) + (c.answeredRight ? ", answered" : ""));
    // The same visit twice, closed once by the button and once by the key.
    std::vector<std::string> said[2];
    for (bool byKey : {false, true}) {
      launchToMenu();
      openGate(c.opener);
      if (c.answeredRight) tapDigits(asked());
      int from = mark();
      if (byKey)
        game->key(engine::kKeyBack);
      else
        tapPicture(kClose);
      EXPECT_FALSE(gateShown());
      game->advance(1.5);
      said[byKey] = menuSays(from);
      EXPECT_FALSE(game->ended());
    }
    std::vector<std::string> expected = eventLines("button tap", "PARENT LOCK CLOSE tapped");
    if (c.answeredRight) {  // closing does not cancel the pending check
      for (auto& line : eventLines("parent lock check", "correct input for INFO")) expected.push_back(line);
      expected.push_back("scene.replace FocusAreasScene fade 1 32,199,100");
    }
    EXPECT_EQ(said[0], expected);
    EXPECT_EQ(said[1], expected);
  }
}

TEST_F(MenuTest, BackAfterTheGateClosedEndsTheAppAsBefore) {
  launchToMenu();
  openGate(kShowcase);
  game->key(engine::kKeyBack);
  ASSERT_FALSE(gateShown());
  ASSERT_FALSE(game->ended());
  int from = mark();
  game->key(engine::kKeyBack);
  EXPECT_EQ(menuSays(from), (std::vector<std::string>{"audio.effect audio/button.mp3", "app.end"}));
  EXPECT_EQ(trace.count(kBackLogged), 2);
}

TEST(RunnerKeys, AHeldKeyIsPlayedAndItsReleaseBelongsToTheScreenThatHadThePress) {
  auto dir = std::filesystem::temp_directory_path() / ("tovelark_runner_keys_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::string args = "--headless --trace --data-dir " + dir.string();
  struct Case {
    const char* name;
    std::string script;
    bool ends;
  } cases[] = {
      // The menu acts on the release: nothing before it.
      {"held on the menu", "wait 1.7\nkey down back\nwait 1\nkey up back\nwait 0.5\n", true},
      {"pressed only", "wait 1.7\nkey down back\nwait 1\n", false},
      // Pressed on the menu, released in activity 1 after the page turn.
      {"held into an activity", "wait 1.7\nkey down back\ntap @mainMenu/bn_play.png\nwait 1.5\nkey up back\nwait 0.5\n",
       false},
  };
  for (const Case& c : cases) {
    RunResult r = runTovelark(args, c.script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.out;
    size_t end = r.out.find(" app.end");
    EXPECT_EQ(end != std::string::npos, c.ends) << c.name << "\n" << r.out;
    if (c.ends && end != std::string::npos) {  // at the release, a second after the press
      size_t lineStart = r.out.rfind('\n', end) + 1;
      EXPECT_GE(std::stod(r.out.substr(lineStart, end - lineStart)), 2.7) << r.out;
    }
    EXPECT_EQ(r.out.find("scene.replace MainMenuScene pageturn"), std::string::npos) << c.name << "\n" << r.out;
  }
  std::filesystem::remove_all(dir);
}
