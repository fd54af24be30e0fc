#include "engine/app/director.h"

#include <cassert>

#include "engine/app/application.h"
#include "engine/app/safe_area.h"
#include "engine/app/transition.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"
#include "engine/core/time_epsilon.h"
#include "engine/scene/draw_context.h"

namespace engine {
namespace {
Director* g_director = nullptr;

// Of each frame's main thread, for freeing pictures no longer wanted (a
// frame-sized texture alone can take longer; one goes each frame regardless).
constexpr double kLetGoSecondsPerFrame = 0.002;

void pauseTree(Node* node) {
  node->pause();
  for (Node* child : node->getChildren()) pauseTree(child);
}

// A screen that goes: it stops running and lets go of its actions, timers
// and listeners. The caller lets go of the screen itself.
void exitAndCleanUp(Scene* scene) {
  if (!scene) return;
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
}
}  // namespace

Director& Director::getInstance() {
  assert(g_director && "no engine session");
  return *g_director;
}
Director* Director::getInstanceOrNull() { return g_director; }

Director::Director(Backend& backend)
    : backend_(backend), services_{scheduler_, actions_,         dispatcher_,     textures_, frames_,
                                   files_,     backend.render(), backend.audio(), *this} {
  g_director = this;
  forgetAssetProblems();
  installServices(&services_);
  trace::setClock([this] { return backend_.now(); });
}

Director::~Director() {
  exitAndCleanUp(leaving_.get());
  leaving_.reset();
  exitAndCleanUp(running_.get());
  running_.reset();
  next_.reset();
  AutoreleasePool::current().drain();
  dispatcher_.removeAll();
  actions_.removeAll();
  frames_.removeSpriteFrames();
  textures_.removeAll();
  AutoreleasePool::current().drain();
  trace::setClock(nullptr);
  installServices(nullptr);
  g_director = nullptr;
}

void Director::setView(std::unique_ptr<View> view) {
  view_ = std::move(view);
  if (view_ && !(safeInsets_ == Insets{})) view_->setSafeInsets(safeInsets_);
}

void Director::setSafeInsets(Insets framePixels) {
  safeInsets_ = framePixels;
  if (!view_) return;
  view_->setSafeInsets(framePixels);
  SafeAreaKeeper::applyAll();
}

Size Director::getFrameSize() const { return view_ ? view_->getFrameSize() : backend_.frameSize(); }
Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : backend_.frameSize(); }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : backend_.frameSize(); }

void Director::runWithScene(Scene* scene) {
  if (!scene || running_) return;
  trace::emit("scene.run", scene->getScreenName());
  running_ = scene;
  running_->onEnter();
  screenSettled_ = true;
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  auto* transition = dynamic_cast<TransitionScene*>(scene);
  std::string fields = scene->getScreenName();
  if (transition) fields += " " + transition->describe();
  if (isSceneChangePending()) {
    log("scene change to %s ignored: another one is under way", scene->getScreenName().c_str());
    return;
  }
  trace::emit("scene.replace", fields);
  next_ = scene;
  // The screen being left stops here: no timer or action of it may act any more.
  if (running_) pauseTree(running_.get());
}

Scene* Director::getCurrentScreen() const {
  if (auto* t = dynamic_cast<TransitionScene*>(running_.get())) return t->getInScene();
  return running_.get();
}

bool Director::isTransitioning() const { return dynamic_cast<TransitionScene*>(running_.get()) != nullptr; }

void Director::startNextScene() {
  RefPtr<Scene> next = std::move(next_);
  RefPtr<Scene> old = std::move(running_);
  dispatcher_.cancelAllTouches();
  dispatcher_.forgetHeldKeys();
  if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
    leaving_ = old;
    running_ = next;
    transitionElapsed_ = 0;
    transition->getInScene()->onEnter();
    return;
  }
  exitAndCleanUp(old.get());
  running_ = next;
  running_->onEnter();
  screenSettled_ = true;
}

void Director::onScreenSettled() {
  screenSettled_ = false;
  Scene* screen = getCurrentScreen();
  if (!picturesNear_ || !screen) return;
  // Those out of reach queue to go (freed over the next frames), then those
  // near are decoded ahead: what the new screen reuses is neither.
  nearPictures_.clear();
  nearList_.clear();
  addNear(picturesNear_(screen->getScreenName()));
  frames_.removeUnusedSheets(nearPictures_);
  textures_.releaseUnused(nearPictures_);
  textures_.prepare(nearList_);
}

void Director::addNear(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries)
    for (std::string& picture : files_.picturesUnder(entry))
      if (nearPictures_.insert(picture).second) nearList_.push_back(std::move(picture));
}

void Director::preparePicturesToo(const std::vector<std::string>& pictures) {
  if (!picturesNear_) return;
  addNear(pictures);
  textures_.prepare(nearList_);
}

void Director::finishTransition() {
  auto* transition = static_cast<TransitionScene*>(running_.get());
  RefPtr<Scene> in = transition->getInScene();
  RefPtr<Scene> keepTransition = running_;
  exitAndCleanUp(leaving_.get());
  leaving_.reset();
  // The next change makes its own: a picture of the frame is not kept between them.
  if (transitionTarget_.ok()) backend_.render().releaseTexture(transitionTarget_.id);
  transitionTarget_ = {};
  screenSettled_ = true;
  running_ = in;
  dispatcher_.cancelAllTouches();
}

void Director::mainLoop(double dt) {
  if (ended_) return;
  ++frames_count_;
  drawSeconds_ = 0;
  if (animating_) {
    totalTime_ += dt;
    actions_.update(dt);
    scheduler_.update(dt);
    if (isTransitioning()) {
      transitionElapsed_ += dt;
      auto* t = static_cast<TransitionScene*>(running_.get());
      if (transitionElapsed_ + kTimeEpsilon >= t->getDuration()) finishTransition();
    }
    if (next_ && !isTransitioning()) startNextScene();
    const double drawStart = backend_.now();
    drawScene();
    drawSeconds_ = backend_.now() - drawStart;
  }
  AutoreleasePool::current().drain();
  // The screen before is destroyed by now. What it leaves behind is freed
  // over the frames after, not in the one that enters the new screen.
  if (screenSettled_)
    onScreenSettled();
  else
    textures_.letGoSome(kLetGoSecondsPerFrame);
}

TextureId Director::transitionTarget() {
  Size frame = getFrameSize();
  if (transitionTarget_.ok() && transitionTarget_.width == int(frame.width) &&
      transitionTarget_.height == int(frame.height))
    return transitionTarget_.id;
  if (transitionTarget_.ok()) backend_.render().releaseTexture(transitionTarget_.id);  // the old frame's size
  transitionTarget_ = backend_.render().createRenderTarget(int(frame.width), int(frame.height));
  return transitionTarget_.id;
}

void Director::drawScene() {
  RenderDevice& device = backend_.render();
  if (!device.drawing() || !view_) return;
  Size frame = getFrameSize();
  device.beginFrame(int(frame.width), int(frame.height));
  DrawContext context(device, view_->designToFrameTransform(), frame.height);
  if (auto* t = dynamic_cast<TransitionScene*>(running_.get())) {
    float progress = t->getDuration() > 0 ? float(std::min(1.0, transitionElapsed_ / t->getDuration())) : 1.f;
    t->drawTransition(context, leaving_.get(), progress);
  } else if (running_) {
    running_->visit(context, Affine(), 255);
  }
  if (Application* app = Application::getInstance()) app->drawOverlay(context);
  device.endFrame();
}

bool Director::screenshot(const std::string& path) {
  backend_.setCapturing(true);
  drawScene();
  bool saved = backend_.render().saveFrame(path);
  backend_.setCapturing(false);
  if (!saved) log("screenshot failed: %s", path.c_str());
  return saved;
}

void Director::onTouch(TouchPhase phase, int touchId, Vec2 framePoint) {
  if (!view_) return;
  injectTouch(phase, touchId, view_->frameToDesign(framePoint));
}

void Director::injectTouch(TouchPhase phase, int touchId, Vec2 designPoint) {
  if (isTransitioning() || next_) return;  // input is held back while the screen changes
  if (Application* app = Application::getInstance())
    if (app->overlayTakesTouch(phase, designPoint)) return;
  dispatcher_.dispatchTouch(running_.get(), phase, touchId, designPoint);
}

void Director::onKey(int keyCode, bool pressed) {
  if (isTransitioning() || next_) return;
  dispatcher_.dispatchKey(running_.get(), keyCode, pressed);
}

void Director::onFrameResized(Size framePixels) {
  if (!view_) return;
  view_->setFrameSize(framePixels);
  SafeAreaKeeper::applyAll();  // the insets' design units change with the scale
}

void Director::onBackground() {
  trace::emit("app.background");
  dispatcher_.cancelAllTouches();  // a finger down now never lifts for this app
  if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void Director::onForeground() {
  trace::emit("app.foreground");
  if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void Director::end() {
  if (ended_) return;
  ended_ = true;
  trace::emit("app.end");
}

}  // namespace engine
