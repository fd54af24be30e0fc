/*
 * Turns an activity number into a newly created scene of the matching class, so a caller needs
 * none of the activity headers.
 */
#include "activities/activity_ring.h"

#include "activities/drag_activities.h"
#include "activities/game02_scene.h"
#include "activities/game03_scene.h"
#include "activities/game05_scene.h"
#include "activities/game06_scene.h"
#include "activities/game08_scene.h"
#include "app/screen.h"
#include "engine/core/log.h"

engine::Scene* createActivityScene(int number) {
  switch (number) {
    case 1:
      return createScreenScene<Game01Scene>();
    case 2:
      return createScreenScene<Game02Scene>();
    case 3:
      return createScreenScene<Game03Scene>();
    case 4:
      return createScreenScene<Game04Scene>();
    case 5:
      return createScreenScene<Game05Scene>();
    case 6:
      return createScreenScene<Game06Scene>();
    case 7:
      return createScreenScene<Game07Scene>();
    case 8:
      return createScreenScene<Game08Scene>();
  }
  // Reached only when no case matched, for example by 0 or 9. Activity 1 stands in, so a wrong
  // number still opens a playable screen.
  engine::log("no activity %d; opening activity 1", number);
  return createScreenScene<Game01Scene>();
}
