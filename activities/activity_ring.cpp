#include "activities/activity_ring.h"

#include "activities/game01_scene.h"
#include "activities/game02_scene.h"
#include "activities/game03_scene.h"
#include "activities/game04_scene.h"
#include "activities/game05_scene.h"
#include "activities/game06_scene.h"
#include "activities/game07_scene.h"
#include "activities/game08_scene.h"
#include "engine/core/log.h"

engine::Scene* createActivityScene(int number) {
  switch (number) {
    case 1: return Game01Scene::createScene();
    case 2: return Game02Scene::createScene();
    case 3: return Game03Scene::createScene();
    case 4: return Game04Scene::createScene();
    case 5: return Game05Scene::createScene();
    case 6: return Game06Scene::createScene();
    case 7: return Game07Scene::createScene();
    case 8: return Game08Scene::createScene();
  }
  engine::log("no activity %d; opening activity 1", number);
  return Game01Scene::createScene();
}
