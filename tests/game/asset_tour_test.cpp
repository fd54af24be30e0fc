// A tour of every screen the game has, as a child and a parent would make
// it: everything the game loads on the way must exist in the built assets.
#include "activities/drag_activities.h"
#include "app/numbered_path.h"
#include "engine/core/asset_problems.h"
#include "game_fixture.h"
#include "menu/main_menu_scene.h"
#include "tests/support/memory_assets.h"

class AssetTourTest : public GameTest {
 protected:
  void passGate(const std::string& opener) {
    tapPicture(opener);
    auto* menu = screenAs<MainMenuScene>();
    ASSERT_NE(menu, nullptr);
    for (int digit : menu->state().askedDigits) tapPicture(numberedPath("0_childLock/bn_blue/bn_blue_%d_0.png", digit));
    game->advance(1.5);
  }
  void playStickerBoard() {
    for (int round = 0; round < 4; ++round)
      for (int spot = 1; spot <= 4; ++spot)
        if (picture("common/holder.png") && picture(numberedPath("game_1/1_final%d.png", spot)))
          game->drag(at("common/holder.png"), at(numberedPath("game_1/1_final%d.png", spot)), 0.2);
  }
  // Every asset the tour could not use, by kind and path.
  std::vector<std::string> unusable() {
    static const char* const kKinds[] = {"missing", "unreadable", "malformed", "too large"};
    std::vector<std::string> found;
    for (const engine::AssetProblemNote& note : engine::assetProblems())
      found.push_back(std::string(kKinds[int(note.problem)]) + " " + note.path);
    return found;
  }
  // Every screen, each with its question, tune and pictures.
  void tour(int frame) {
    if (frame == 0)
      launch(1280, 720, 7);
    else
      launch(800, 480, 7);
    game->advance(1.6);

    passGate("mainMenu/bn_info.png");
    for (int area = 1; area <= 6; ++area) tapPicture(numberedPath("0_moreSection/buttons/bn_focusArea_%d_0.png", area));
    tapPicture("0_moreSection/buttons/bn_more.png");
    game->advance(1.2);
    engine::Size visible = game->director().getVisibleSize();
    for (int i = 0; i < 4; ++i)  // scroll the whole list through the view
      game->drag({visible.width / 2, visible.height * 0.2f}, {visible.width / 2, visible.height * 0.8f}, 0.3);
    game->advance(1.0);
    tapPicture("0_moreSection/buttons/bn_close.png");
    game->advance(1.2);

    passGate("mainMenu/holder.png");
    tapPicture("0_moreSection/buttons/bn_info.png");
    game->advance(1.2);
    tapPicture("0_moreSection/buttons/bn_close.png");
    game->advance(1.2);

    tapPicture("mainMenu/bn_play.png");
    game->advance(1.5);
    playStickerBoard();
    game->advance(7.0);  // the celebration, then the next button pulses
    // The whole ring, with each activity's question and tune.
    for (int visit = 0; visit < 8; ++visit) {
      game->advance(5.0);
      // Closes an ad break, if one shows; nothing lies at the top edge's middle.
      game->tap({game->director().getVisibleSize().width / 2, game->director().getVisibleSize().height - 2});
      tapPicture("common/bn_next.png");
      game->advance(1.2);
    }
    for (const char* screen : {"FocusAreasScene", "MoreAppsScene", "Game01Scene", "Game02Scene", "Game03Scene",
                               "Game04Scene", "Game05Scene", "Game06Scene", "Game07Scene", "Game08Scene"})
      EXPECT_GE(trace.count(std::string("scene.replace ") + screen), 1) << screen << ", frame " << frame;
    EXPECT_EQ(trace.count("log countercomplete"), 1);
    EXPECT_EQ(unusable(), std::vector<std::string>{}) << "frame " << frame;
  }
};

TEST_F(AssetTourTest, EveryScreenFindsEverythingItLoads) {
  for (int frame : {0, 1}) tour(frame);  // the full-size set and the small screens' half-size set
}

// As on a phone, where the assets are inside the APK: reachable through SDL
// only. The picture index, pictures, sheets, sounds, the font and the catalogue are all
// found on the way.
TEST_F(AssetTourTest, EveryScreenFindsEverythingThroughSdlAlone) {
  MemoryAssets apk("/nonexistent/apk-assets");
  apk.addFolder(GameSession::builtAssetRoot());
  assetRoot = apk.root();
  for (int frame : {0, 1}) tour(frame);
  std::set<std::string> kinds;
  for (const auto& path : apk.opened()) kinds.insert(std::filesystem::path(path).extension().string());
  EXPECT_EQ(kinds, (std::set<std::string>{".index", ".mp3", ".png", ".plist", ".ttf", ".xml"}));
}
