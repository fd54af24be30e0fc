/*
 * Starts the game in an order the steps depend on: the analytics clients come before the
 * first-launch event, the view before the display choice that measures it, and the search paths
 * before the splash scene is created. After that, going to the background and returning only stop
 * and start the director's animation.
 */
#include "app/app_shell.h"

#include <memory>

#include "app/analytics_events.h"
#include "app/display_policy.h"
#include "app/screens.h"
#include "app/splash_scene.h"
#include "engine/app/director.h"
#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

using engine::Director;
using engine::KeyValueStore;
using engine::Size;

// The cast is unchecked, so the running application must be an AppShell; a null instance stays
// null.
AppShell* AppShell::getDelegate() { return static_cast<AppShell*>(engine::Application::getInstance()); }

bool AppShell::applicationDidFinishLaunching() {
  analytics::initClients();

  Director& director = Director::getInstance();
  // A view the director already has is kept, and a window the backend already has is wrapped
  // without opening another.
  if (!director.getView()) {
    engine::Backend& backend = director.getBackend();
    if (!backend.hasView()) {
      Size wanted = backend.frameSize();
      backend.openView("Tovelark", int(wanted.width), int(wanted.height));
    }
    // Read from the window once it exists: a phone's is as large as its screen.
    director.setView(std::make_unique<engine::View>("Tovelark", backend.frameSize()));
  }

  KeyValueStore& store = KeyValueStore::getInstance();
  if (store.getIntegerForKey(kFirstTimeKey, 0) == 0) {
    // The flag is stored and flushed before the events go out, so a launch cut short in between
    // does not report itself again.
    store.setIntegerForKey(kFirstTimeKey, 1);
    store.flush();
    const char* event = "App launched for the first time";
    analytics::logGoogleOnly(event, "", "");
    analytics::logFlurryName(event);
  }

  musicChoice = MusicChoice::kOwnTunes;
  AdPacing::reset();

  engine::View* view = director.getView();
  Size frame = view->getFrameSize();
  engine::log("iOS device screen res is %f x %f", frame.width, frame.height);
  DisplayChoice choice = chooseDisplay(frame.width, frame.height);
  view->setDesignResolutionSize(choice.designWidth, choice.designHeight, choice.policy);
  director.getFileUtils().setSearchPaths(choice.searchPaths);
  director.getFileUtils().setPictureScale(choice.pictureScale);
  // The callback holds a reference to the table itself, not a copy, so the table must live as long
  // as the director may call it.
  director.setPicturesNear([&screens = screens_](const std::string& name) { return screens.picturesNear(name); });

  director.runWithScene(SplashScene::createScene());
  return true;
}

void AppShell::applicationDidEnterBackground() { Director::getInstance().stopAnimation(); }
void AppShell::applicationWillEnterForeground() { Director::getInstance().startAnimation(); }
