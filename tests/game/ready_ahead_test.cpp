// Pictures are decoded ahead from the first screen on, with the assets
// served through SDL alone as an APK serves them (no folder to list): while
// the splash shows, the menu's pictures and those of the activity its play
// opens are made ready, and entering either decodes nothing on the main thread.
#include <gtest/gtest.h>

#include "engine/app/director.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "game_fixture.h"
#include "screens/game_screens.h"
#include "tests/support/memory_assets.h"

namespace {

class ReadyAheadTest : public GameTest {
 protected:
  // The real game on a virtual clock, drawn by an offscreen SDL device that
  // decodes ahead on its worker, as the window's does.
  void launchDrawing() {
    GameSessionOptions o;
    o.dataDir = dataDir();
    o.seed = 3;
    o.recordServices = true;
    o.assetRoot = apk.root();
    o.makeBackend = [this] {
      auto device = std::make_unique<engine::sdl::SdlRenderDevice>();
      device->openOffscreen();
      device->setDrawing(true);
      device_ = device.get();
      return std::make_unique<engine::HeadlessBackend>(engine::Size(1280, 720), std::move(device));
    };
    trace.attach();
    game = std::make_unique<GameSession>(o);
    game->launch();
  }
  // Every picture `screen` shows, as full paths under the served root.
  std::vector<std::string> picturesOf(const std::string& screen) {
    std::vector<std::string> paths;
    engine::FileUtils& files = game->director().getFileUtils();
    for (const std::string& entry : gameScreens().named(screen)->pictures)
      for (const std::string& picture : files.picturesUnder(entry)) paths.push_back(files.fullPathForFilename(picture));
    return paths;
  }

  MemoryAssets apk{"/nonexistent/apk-assets"};
  engine::sdl::SdlRenderDevice* device_ = nullptr;
};

TEST_F(ReadyAheadTest, TheSplashMakesTheMenuAndItsPlayReadyThroughSdlAlone) {
  apk.addFolder(GameSession::builtAssetRoot());
  launchDrawing();
  game->advance(0.5);
  ASSERT_EQ(game->director().getCurrentScreen()->getScreenName(), "SplashScene");
  device_->preparer().finish();  // the worker's pace is the machine's; what it was given is the point
  for (const char* screen : {"MainMenuScene", "Game01Scene"}) {
    std::vector<std::string> pictures = picturesOf(screen);
    EXPECT_GT(pictures.size(), 3u) << screen;
    for (const std::string& path : pictures) EXPECT_TRUE(device_->readyAhead(path)) << screen << ": " << path;
  }

  const size_t decodedBefore = device_->decodedOnMainThread();
  game->advance(1.5);
  ASSERT_EQ(game->director().getCurrentScreen()->getScreenName(), "MainMenuScene");
  tapPicture("mainMenu/bn_play.png");
  game->advance(1.5);
  ASSERT_EQ(game->director().getCurrentScreen()->getScreenName(), "Game01Scene");
  EXPECT_EQ(device_->decodedOnMainThread(), decodedBefore);
  EXPECT_EQ(trace.count("log no picture index"), 0);
}

}  // namespace
