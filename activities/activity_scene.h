#pragma once
// The frame every activity screen shares: the control bar (prev, next, home,
// question, two music buttons), the ring of activities, the spoken question
// and the background music, the ad-pacing check at every start, the star
// celebration and the two endings. An activity adds its playing field through
// the hooks below; where activities differ inside the frame, the row of
// activity_values.h says how.
#include <functional>
#include <string>
#include <vector>

#include "activities/activity_values.h"
#include "engine/action/delayed_call.h"
#include "engine/core/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"

namespace engine {
class Action;
class Touch;
}  // namespace engine

class ActivityScene : public engine::Layer {
 public:
  explicit ActivityScene(int number) : values_(activityValues(number)) {}
  bool init() override;
  const ActivityValues& values() const { return values_; }

  // The control bar's handlers.
  void bn_prev_tapped();
  void bn_next_tapped();
  void bn_home_tapped();
  virtual void bn_repeat_tapped();
  void bn_sound1_tapped();
  void bn_sound2_tapped();
  void onKeyReleased(int keyCode);

  // Question and music.
  virtual void fn_playQn();
  virtual void fn_playBG();
  virtual void fn_resetBG();
  void fn_resetBGonly();

  // The celebration and what follows it.
  void fn_stars();
  virtual void fn_hide();
  virtual void fn_nextGame();

  // True from the moment the activity is completed on this visit.
  bool isCompleted() const { return completed_; }

  engine::MenuItemImage* prevButton() const { return prev_; }
  engine::MenuItemImage* nextButton() const { return next_; }
  engine::MenuItemImage* homeButton() const { return home_; }
  engine::MenuItemImage* questionButton() const { return question_; }
  engine::MenuItemImage* soundOneButton() const { return sound1_; }
  engine::MenuItemImage* soundTwoButton() const { return sound2_; }
  engine::ParticleSystem* celebration() const { return celebration_.get(); }
  engine::TouchListener* touchListener() const { return touchListener_.get(); }
  // The listener of taps only (registerTapListener); null before.
  engine::TouchListener* tapListener() const { return tapListener_.get(); }
  // True once this screen has asked to be replaced.
  bool isLeaving() const { return leaving_; }
  engine::ParticleSystem* starTrail() const { return starTrail_.get(); }

 protected:
  // Hooks for what an activity adds. The build calls them in this order.
  virtual void loadSheets() {}             // its sprite sheets, before the background
  virtual void buildBackgroundPieces() {}  // right after the background (step 7)
  virtual void buildField() {}             // after the control bar (step 9)
  // Calls run right after fn_playBG in the intro, each its delay after the one before.
  virtual std::vector<engine::DelayedCall> introStepsAfterTune() { return {}; }
  // The phases of a touch on the screen's listener. A touch ends either way:
  // the finger lifts, or the system takes the touch away (the screen changes).
  enum class TouchEnd { kLifted, kTakenAway };
  virtual bool onTouchBegan(engine::Touch*) { return false; }
  virtual void onTouchMoved(engine::Touch*) {}
  virtual void onTouchEnded(engine::Touch*, TouchEnd) {}
  // The question replayed by the question button.
  virtual std::string replayedQuestion() { return values_.question; }
  // What follows the replay time (fn_resetBG unless the activity says otherwise).
  virtual void afterReplay() { fn_resetBG(); }
  // The celebration without particles: what the activity does after the praise.
  virtual void afterPraise() {}
  // The activity's own steps after the prev and next buttons have come back.
  virtual void afterPrevNextReturned() {}

  // Frame pieces an activity uses.
  void registerTouchListener();  // a new one-touch, swallowing listener bound to the hooks
  void removeTouchListener();
  // A further one-touch, swallowing listener that sees only touch-began, bound
  // to onTouchBegan (the taps-only play after the end); replaces one added before.
  void registerTapListener();
  void setQuestionAndSoundEnabled(bool enabled);
  void setQuestionAndSoundOpacity(uint8_t opacity);
  void startTune();  // the tune of the current music choice, looping
  // Lowers the music, says `voice`, and 1.5 s later restores the music and
  // the question and sound buttons (fn_resetBG).
  void duckAndSpeak(const std::string& voice);
  // Runs `restore` (a step that turns controls back on) after `seconds`,
  // unless the activity is completed meanwhile.
  void restoreAfter(double seconds, std::function<void()> restore);
  void removeCelebration();
  // The end of play: the six buttons of the control bar fade out over 0.5 s
  // and stop answering.
  void closeControlBar();
  // Completed on this visit: the completed counter advances, leaving by prev
  // or next no longer counts as a skip, and every pending restore is
  // cancelled: until the activity moves on (or brings prev and next back),
  // only what it brings back itself appears or answers.
  void markCompleted();
  // A picture at the centre that fades in over 0.5 s (the end of a board).
  engine::Sprite* fadeInPicture(const std::string& path, int z);
  // The star trail of the current touch: the flower preset, hidden until the
  // finger moves. Held, because it leaves the tree when the touch ends; a new
  // one replaces (and removes) any trail a touch left behind.
  void startStarTrail(engine::Vec2 at, int z);
  void showStarTrailAt(engine::Vec2 at);  // nothing without a trail
  void removeStarTrail();                 // nothing when it has already gone

  float vw = 0, vh = 0;
  engine::Sprite* background_ = nullptr;
  engine::Menu* controlBar_ = nullptr;
  engine::MenuItemImage* prev_ = nullptr;
  engine::MenuItemImage* next_ = nullptr;
  engine::MenuItemImage* home_ = nullptr;
  engine::MenuItemImage* question_ = nullptr;
  engine::MenuItemImage* sound1_ = nullptr;
  engine::MenuItemImage* sound2_ = nullptr;

 private:
  void checkAdPacing();
  void buildControlBar();
  void runIntro();
  void leaveForActivity(int number, bool backwards);
  void advanceToNextActivity();
  void returnPrevAndNext();
  // Asks for the scene change once; false when this screen (or another) already did.
  bool claimLeave();

  const ActivityValues& values_;
  // These can leave the tree before the screen ends, so they are held.
  engine::RefPtr<engine::ParticleSystem> celebration_;
  engine::RefPtr<engine::TouchListener> touchListener_;
  engine::RefPtr<engine::TouchListener> tapListener_;
  engine::RefPtr<engine::ParticleSystem> starTrail_;
  bool leaving_ = false;
  bool completed_ = false;
  // From completion until prev and next come back (or the screen is left).
  bool awaitingMoveOn_ = false;
};
