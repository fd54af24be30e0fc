#pragma once
// The director runs the frame loop: it owns the running scene, the scene
// changes and their transitions, the scheduler, the action manager, the
// input dispatcher and the asset caches. There is one per engine session;
// it hands the lower modules their services (engine/core/services.h).
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/action/action_manager.h"
#include "engine/app/backend.h"
#include "engine/app/view.h"
#include "engine/assets/file_utils.h"
#include "engine/assets/sprite_frame_cache.h"
#include "engine/assets/texture_cache.h"
#include "engine/core/ref.h"
#include "engine/core/services.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/time/scheduler.h"

namespace engine {

class TransitionScene;

class Director : public EventReceiver, public SessionInfo {
 public:
  static Director& getInstance();
  static Director* getInstanceOrNull();
  explicit Director(Backend& backend);
  ~Director() override;

  Backend& getBackend() { return backend_; }
  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actions_; }
  EventDispatcher& getEventDispatcher() { return dispatcher_; }
  TextureCache& getTextureCache() { return textures_; }
  SpriteFrameCache& getSpriteFrameCache() { return frames_; }
  FileUtils& getFileUtils() { return files_; }

  // The view: created by the application at launch.
  View* getView() const { return view_.get(); }
  void setView(std::unique_ptr<View> view);
  // The screen's safe insets in frame pixels (a phone's cutout, --safe-insets),
  // kept for a view set later too; the controls kept clear of them move now.
  void setSafeInsets(Insets framePixels);
  Size getFrameSize() const;
  Size getWinSize() const override;  // the design resolution
  Size getVisibleSize() const override;
  Vec2 getVisibleOrigin() const { return {0, 0}; }

  // Scenes. A replace (plain or under a transition) takes effect at the next
  // frame; while one is under way, further requests are refused (with a log
  // line), so a screen that is being left cannot start a second change.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* sceneOrTransition);
  Scene* getRunningScene() const { return running_.get(); }
  // The screen shown, or the one a running transition leads to.
  Scene* getCurrentScreen() const;
  bool isTransitioning() const;
  bool isSceneChangePending() const { return next_ || isTransitioning(); }

  // The loop.
  void mainLoop(double dt);
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void end();
  bool hasEnded() const { return ended_; }
  double getTotalTime() const override { return totalTime_; }
  unsigned getFrameCount() const { return frames_count_; }
  // How long the last loop's drawing took, on the backend's clock.
  double lastDrawSeconds() const { return drawSeconds_; }

  // Pictures ahead of need. `near` names the pictures of a screen and of the
  // screens reachable from it in one step (pictures or folders of them, as
  // relative paths). With it, once a screen change has ended (the screen
  // before is gone), every picture that nothing holds and that is not near
  // the new screen is let go (over the frames that follow, a little each), and
  // those near it are decoded ahead of time.
  // Without it, pictures load when asked for and stay.
  using PicturesNear = std::function<std::vector<std::string>(const std::string& screenName)>;
  void setPicturesNear(PicturesNear near) { picturesNear_ = std::move(near); }
  // More pictures near the running screen, until the next screen change: a
  // step that opens within the screen (a gate) leads on to other screens.
  void preparePicturesToo(const std::vector<std::string>& pictures);

  // Drawing.
  void drawScene();
  bool screenshot(const std::string& path);
  TextureId transitionTarget();

  // Input from the backend (frame pixels).
  void onTouch(TouchPhase phase, int touchId, Vec2 framePoint) override;
  void onKey(int keyCode, bool pressed) override;
  void onBackground() override;
  void onForeground() override;
  void onQuitRequested() override { end(); }
  // The view's frame follows; screens keep the layout of the design resolution.
  void onFrameResized(Size framePixels) override;
  // The same, in design units (the runner's scripts).
  void injectTouch(TouchPhase phase, int touchId, Vec2 designPoint);

 private:
  void startNextScene();
  void finishTransition();
  void onScreenSettled();

  Backend& backend_;
  FileUtils files_;
  Scheduler scheduler_;
  ActionManager actions_;
  EventDispatcher dispatcher_;
  TextureCache textures_;
  SpriteFrameCache frames_;
  Services services_;
  std::unique_ptr<View> view_;
  Insets safeInsets_;  // frame pixels, for the view now or one set later
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  RefPtr<Scene> leaving_;  // the screen a running transition leaves
  double transitionElapsed_ = 0;
  double totalTime_ = 0;
  unsigned frames_count_ = 0;
  double drawSeconds_ = 0;
  bool animating_ = true;
  bool ended_ = false;
  TextureInfo transitionTarget_;
  PicturesNear picturesNear_;
  std::unordered_set<std::string> nearPictures_;  // of the screen that settled last
  std::vector<std::string> nearList_;             // the same, in the order asked for
  void addNear(const std::vector<std::string>& entries);
  bool screenSettled_ = false;  // a screen change has ended: see to the pictures after the frame
};

}  // namespace engine
