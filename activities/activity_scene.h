#pragma once
// The frame every activity screen shares: the control bar, the ring of
// activities, the spoken question and the background music, the ad-pacing
// check at every start, the star celebration and the two endings. An
// activity adds its playing field through the hooks below; where activities
// differ inside the frame, the row of activity_values.h says how.
#include <functional>
#include <string>
#include <vector>

#include "activities/activity_values.h"
#include "activities/celebration.h"
#include "activities/control_bar.h"
#include "app/screen_fit.h"
#include "engine/action/delayed_call.h"
#include "engine/core/ref.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"

namespace engine {
class Scene;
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
  void bn_repeat_tapped();
  void bn_sound1_tapped();
  void bn_sound2_tapped();
  void onKeyReleased(int keyCode);

  // Question and music.
  void fn_playQn();
  virtual void fn_playBG();
  void fn_resetBG();
  void fn_resetBGonly();

  // The celebration and what follows it.
  void fn_stars();
  void fn_hide();
  void fn_nextGame();

  // True from the moment the activity is completed on this visit.
  bool isCompleted() const { return completed_; }
  // True once this screen has asked to be replaced.
  bool isLeaving() const { return leaving_; }

  ControlBar& controlBar() { return bar_; }
  engine::MenuItemImage* prevButton() const { return bar_.prev(); }
  engine::MenuItemImage* nextButton() const { return bar_.next(); }
  engine::MenuItemImage* homeButton() const { return bar_.home(); }
  engine::MenuItemImage* questionButton() const { return bar_.question(); }
  engine::MenuItemImage* soundOneButton() const { return bar_.soundOne(); }
  engine::MenuItemImage* soundTwoButton() const { return bar_.soundTwo(); }
  engine::ParticleSystem* celebration() const { return stars_.burstNode(); }
  engine::ParticleSystem* starTrail() const { return stars_.trail(); }
  engine::TouchListener* touchListener() const { return touchListener_.get(); }
  // The listener of taps only (registerTapListener); null before.
  engine::TouchListener* tapListener() const { return tapListener_.get(); }

 protected:
  // Hooks for what an activity adds. The build calls them in this order.
  virtual void loadSheets() {}             // its sprite sheets, before the background
  virtual void buildBackgroundPieces() {}  // right after the background
  virtual void buildField() {}             // after the control bar
  // Calls run right after fn_playBG in the intro, each its delay after the one before.
  virtual std::vector<engine::DelayedCall> introStepsAfterTune() { return {}; }
  // The phases of a touch on the screen's listener. A touch ends either way:
  // the finger lifts, or the system takes the touch away (the screen changes).
  enum class TouchEnd { kLifted, kTakenAway };
  virtual bool onTouchBegan(engine::Touch*) { return false; }
  virtual void onTouchMoved(engine::Touch*) {}
  virtual void onTouchEnded(engine::Touch*, TouchEnd) {}
  // What the question button replays, and what follows the replay time.
  struct Replay {
    std::string question;
    std::function<void()> after;
  };
  virtual Replay replay() {
    return {values_.question, [this] { fn_resetBG(); }};
  }
  // The celebration without particles: what the activity does after the praise.
  virtual void afterPraise() {}
  // The activity's own steps after the prev and next buttons have come back.
  virtual void afterPrevNextReturned() {}

  float vw() const { return visible_.width; }
  float vh() const { return visible_.height; }
  engine::Sprite* background() const { return background_; }
  Celebration& stars() { return stars_; }

  void registerTouchListener();  // a new one-touch, swallowing listener bound to the hooks
  void removeTouchListener();
  // A further one-touch, swallowing listener that sees only touch-began, bound
  // to onTouchBegan (the taps-only play after the end); replaces one added before.
  void registerTapListener();
  void startTune();  // the tune of the current music choice, looping
  // Lowers the music, says `voice`, and 1.5 s later restores the music and
  // the question and sound buttons (fn_resetBG).
  void duckAndSpeak(const std::string& voice);
  // Completed on this visit: the completed counter advances, leaving by prev
  // or next no longer counts as a skip, and until the activity moves on (or
  // brings prev and next back) only what it brings back itself appears or
  // answers. A restore still pending brings back the music alone.
  void markCompleted();
  // Where the screen shows less than the design area (a no-border row): the
  // pieces a child touches, and `alsoMoved` with them, drawn smaller about the
  // screen's middle until each touched one lies wholly on screen and clear of
  // the control bar's shown buttons. Called once the bar is built; the scale
  // is 1 (nothing moves) where the whole design area shows.
  ScreenFit fitField(const std::vector<engine::Node*>& touched, const std::vector<engine::Node*>& alsoMoved = {});
  // A picture at the centre that fades in over 0.5 s (the end of a board).
  engine::Sprite* fadeInPicture(const std::string& path, int z);

 private:
  // How a visit ends: a button stops the sounds and every pending step; the
  // activity's own advance lets the tune play on into the next one.
  enum class Leave { kByButton, kByItself };
  void leave(Leave how, const std::function<engine::Scene*()>& nextScreen, bool backwards, const char* sound);
  void leaveForActivity(int number, bool backwards);
  // Asks for the scene change once; false when this screen (or another) already did.
  bool claimLeave();
  void runIntro();
  void chooseMusic(MusicChoice choice);
  // Runs `restore` (a step that turns controls back on) after `seconds`; if
  // the activity is completed meanwhile, only the music's restore runs.
  void restoreAfter(double seconds, std::function<void()> restore);

  const ActivityValues& values_;
  engine::Size visible_;
  engine::Sprite* background_ = nullptr;
  ControlBar bar_;
  Celebration stars_{this};
  // These can leave the tree before the screen ends, so they are held.
  engine::RefPtr<engine::TouchListener> touchListener_;
  engine::RefPtr<engine::TouchListener> tapListener_;
  bool leaving_ = false;
  bool completed_ = false;
  // From completion until prev and next come back (or the screen is left).
  bool awaitingMoveOn_ = false;
};
