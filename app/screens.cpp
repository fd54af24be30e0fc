/*
 * Finds rows in the application's table and builds scenes from them, falling back in steps so that
 * a caller still gets a scene to show. A missing name falls back to the main menu, a missing
 * number to activity 1, and if that row is missing too the scene is empty.
 */
#include "app/screens.h"

#include "app/app_shell.h"
#include "engine/core/log.h"
#include "engine/scene/layer.h"

namespace {
const ScreenTable& screens() {
  // Stands in while there is no application object; being static, it can be returned by reference,
  // and lookups in it find nothing.
  static const ScreenTable none({});
  AppShell* app = AppShell::getDelegate();
  return app ? app->screens() : none;
}

// A scene of `row`, or an empty one, with a log line, when there is no row.
engine::Scene* sceneOrEmpty(const ScreenRow* row) {
  if (row) return newSceneOf(*row);
  engine::log("no screens to open; showing an empty scene");
  return engine::Scene::create();
}
}  // namespace

engine::Scene* newScreenScene(ScreenName name) {
  if (const ScreenRow* row = screens().row(name)) return newSceneOf(*row);
  engine::log("no screen %d; opening the main menu", int(name));
  return sceneOrEmpty(screens().row(ScreenName::kMainMenu));
}

engine::Scene* newActivityScene(int number) {
  // A 0 from the ring functions finds no row here, so it opens activity 1.
  if (const ScreenRow* row = screens().activity(number)) return newSceneOf(*row);
  engine::log("no activity %d; opening activity 1", number);
  return sceneOrEmpty(screens().activity(1));
}

int nextActivity(int number) { return screens().nextActivity(number); }
int previousActivity(int number) { return screens().previousActivity(number); }

std::vector<std::string> picturesOfScreen(ScreenName name) {
  const ScreenRow* row = screens().row(name);
  return row ? row->pictures : std::vector<std::string>{};
}
