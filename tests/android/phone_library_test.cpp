// libmain.so, built from the phone's source list, loaded as Android loads it:
// JNI_OnLoad gets the Java VM, SDL_main runs the game (offscreen, silent)
// against the app's real host activity. The back key on the main menu ends
// the run, and the activity is asked to finish.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "java_host.h"
#include "temp_folder.h"

namespace {

using OnLoad = jint (*)(JavaVM*, void*);
using Main = int (*)(int, char**);

// SDL's log lines, which is where the game's log goes on a phone.
std::vector<std::string>& sdlLog() {
  static std::vector<std::string> lines;
  return lines;
}
void keepSdlLine(void*, int, SDL_LogPriority, const char* message) { sdlLog().emplace_back(message); }

// Presses and releases the back key, as Android's back button does.
Uint32 pressBack(Uint32 interval, void*) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
  }
  return 500;  // again every half second, until the run is over
}

bool contains(const std::u16string& text, const std::string& part) {
  return text.find(java_host::u(part)) != std::u16string::npos;
}

TEST(PhoneLibrary, RunsTheMenuAndFinishesTheActivityWhenTheGameEnds) {
  ASSERT_NE(java_host::vm(), nullptr) << "the JDK's libjvm did not start";
  void* library = dlopen(TOVELARK_PHONE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto onLoad = reinterpret_cast<OnLoad>(dlsym(library, "JNI_OnLoad"));
  auto main = reinterpret_cast<Main>(dlsym(library, "SDL_main"));
  ASSERT_NE(onLoad, nullptr);
  ASSERT_NE(main, nullptr);

  // What Android does first: the activity is created, then the library loaded.
  java_host::clearLoggedLines();
  jobject activity = java_host::createActivity();
  EXPECT_EQ(onLoad(java_host::vm(), nullptr), JNI_VERSION_1_6);

  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_LogOutputFunction previousOutput = nullptr;
  void* previousContext = nullptr;
  SDL_LogGetOutputFunction(&previousOutput, &previousContext);
  SDL_LogSetOutputFunction(keepSdlLine, nullptr);
  // The splash screen lasts 1.5 s; from 3 s on, back is pressed every half second.
  SDL_TimerID timer = SDL_AddTimer(3000, pressBack, nullptr);

  TempFolder data;
  std::string dataDir = data.file("");
  std::vector<std::string> arguments = {"app_process", "--assets", TOVELARK_ASSET_DIR, "--data-dir", dataDir,
                                        "--seconds",   "20"};
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  int status = main(int(arguments.size()), argv.data());
  SDL_RemoveTimer(timer);

  EXPECT_EQ(status, 0);
  // Android's back button reaches the game instead of closing the app, and the
  // screen stays landscape.
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON), "1");
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
  EXPECT_EQ(java_host::finishCalls(activity), 1) << "the run did not end by the game's own back key";
  std::u16string javaLog = java_host::loggedLines();
  for (const char* line : {"TovelarkAnalytics: ga.init", "TovelarkAnalytics: flurry.init",
                           "TovelarkAnalytics: ga App launched for the first time|||0",
                           "TovelarkAnalytics: flurry App launched for the first time",
                           "TovelarkAds: hide feed"})  // the main menu was built
    EXPECT_TRUE(contains(javaLog, line)) << line;
  EXPECT_TRUE(std::filesystem::exists(data.file("tovelark.store")));

  // The frame came from the real (offscreen, whole-screen) window, not 0 x 0.
  bool sawFrame = false;
  for (const auto& line : sdlLog()) {
    float width = 0, height = 0;
    if (std::sscanf(line.c_str(), "iOS device screen res is %f x %f", &width, &height) == 2) {
      sawFrame = true;
      EXPECT_GT(width, 0);
      EXPECT_GT(height, 0);
    }
  }
  EXPECT_TRUE(sawFrame);

  SDL_LogSetOutputFunction(previousOutput, previousContext);
  SDL_QuitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
  java_host::destroyActivity(activity);
}

}  // namespace
