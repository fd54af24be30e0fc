/*
 * Turns the command line into options and runs the game from the first hint to the process status.
 * The random source, the services and the URL handler are put in place before the application
 * object exists, so code run at launch can already use them. The window, the engine session and
 * the frame loop follow, with the host's notices applied just before each frame. The handler and
 * the services are taken down last.
 */
#include "phone/phone_game.h"

#include <SDL_hints.h>

#include <cstdlib>
#include <memory>

#include "app/app_shell.h"
#include "engine/app/engine_session.h"
#include "engine/audio/audio_engine.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/log.h"
#include "platform/host/host_activity.h"
#include "platform/host/host_notices.h"
#include "platform/phone/phone_services.h"
#include "platform/random/random_source.h"
#include "screens/game_screens.h"

namespace {

// What the host activity said since the last frame, on the game's thread.
void applyHostNotices(engine::Director& director) {
  if (auto insets = platform::takeSafeInsets())
    director.setSafeInsets({float(insets->left), float(insets->top), float(insets->right), float(insets->bottom)});
  if (auto focus = platform::takeAudioFocus()) {
    // The platform's focus value is the index here, so the table must keep the order of that enum:
    // value 1 gives Ducked.
    static const engine::AudioFocus kFocus[] = {engine::AudioFocus::Full, engine::AudioFocus::Ducked,
                                                engine::AudioFocus::Lost};
    engine::AudioEngine::getInstance().setFocus(kFocus[int(*focus)]);
  }
}

}  // namespace

PhoneGameOptions readPhoneGameOptions(int argc, char** argv) {
  PhoneGameOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    // An option in last place has no value, so a final "--assets" reaches the last branch and is
    // logged as skipped.
    bool hasValue = i + 1 < argc;
    if (option == "--assets" && hasValue) {
      options.assetRoot = argv[++i];
    } else if (option == "--data-dir" && hasValue) {
      options.dataDir = argv[++i];
    } else if (option == "--seconds" && hasValue) {
      char* end = nullptr;
      double seconds = std::strtod(argv[++i], &end);
      // The whole text must be a number above zero: "5" is taken, while "5s", "0" and an empty
      // value leave the limit unset or as it was.
      if (end && *end == '\0' && seconds > 0)
        options.seconds = seconds;
      else
        engine::log("phone: --seconds needs a positive number, not %s", argv[i]);
    } else {
      engine::log("phone: option %s skipped", option.c_str());
    }
  }
  return options;
}

int runPhoneGame(const PhoneGameOptions& options, JavaVM* vm) {
  // Android's back key comes to the game as key 6 instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Landscape either way up, as the manifest has it: SDL would otherwise let a
  // resizable window turn to portrait.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  platform::setRandomSource(platform::makeSystemRandom());
  platform::installServices(platform::makePhoneServices(vm));
  engine::Application::setUrlHandler([](const std::string& url) { return platform::services().urlOpener->open(url); });
  std::string dataDir = options.dataDir.empty() ? platform::phoneDataFolder() : options.dataDir;

  bool endedByGame = false;
  int status = 0;
  {
    // Declared before the session, so it is destroyed after it.
    AppShell app(gameScreens());
    std::unique_ptr<engine::Backend> backend = engine::sdl::makeSdlBackend();
    // 0 x 0: the whole screen, at the size the window really gets.
    if (!backend->openView("Tovelark", 0, 0)) {
      engine::log("phone: no window, so no game");
      status = 1;
    } else {
      engine::EngineSession engine(std::move(backend), engine::EngineSettings{options.assetRoot, dataDir});
      app.applicationDidFinishLaunching();
      while (!engine.director().hasEnded()) {
        // Checked before the frame: with a limit of 2, the loop stops at the first check where the
        // clock shows 2 or more, and endedByGame stays false.
        if (options.seconds && engine.backend().now() >= *options.seconds) break;
        applyHostNotices(engine.director());
        engine.frame();
      }
      // Read while the session still exists; the end of this block destroys it.
      endedByGame = engine.director().hasEnded();
    }
  }
  // The handler calls into the services, so it goes before they are emptied.
  engine::Application::setUrlHandler(nullptr);
  // Needs the services still installed. A run stopped by its time limit or left without a window
  // does not ask the activity to finish.
  if (endedByGame) platform::services().host->callStaticVoid(platform::kHostActivityClass, platform::kFinishFromGame);
  platform::installServices({});
  return status;
}
