#pragma once
// Scene changes that take time: a fade through a colour, and a page that
// turns forwards or backwards. Input is held back while one runs.
#include <string>

#include "engine/core/ref.h"
#include "engine/render/render_device.h"
#include "engine/scene/layer.h"

namespace engine {

class DrawContext;

class TransitionScene : public Scene {
 public:
  Scene* getInScene() const { return in_.get(); }
  double getDuration() const { return duration_; }
  // "fade 0.5", "fade 1 32,199,100", "pageturn 1 forward"
  virtual std::string describe() const = 0;
  // Draws both scenes at `progress` (0..1). `outScene` may be null.
  virtual void drawTransition(DrawContext& context, Scene* outScene, float progress) = 0;
  const char* kindName() const override { return "Transition"; }

 protected:
  bool initTransition(double duration, Scene* in);
  RefPtr<Scene> in_;
  double duration_ = 0;
};

class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(double duration, Scene* scene, Color3B through = {0, 0, 0});
  bool init(double duration, Scene* scene, Color3B through);
  std::string describe() const override;
  void drawTransition(DrawContext& context, Scene* outScene, float progress) override;

 private:
  Color3B colour_;
};

class TransitionPageTurn : public TransitionScene {
 public:
  static TransitionPageTurn* create(double duration, Scene* scene, bool backwards);
  bool init(double duration, Scene* scene, bool backwards);
  std::string describe() const override;
  void drawTransition(DrawContext& context, Scene* outScene, float progress) override;
  bool isBackwards() const { return backwards_; }

 private:
  bool backwards_ = false;
  TextureId frozenPage_ = 0;  // the target holding the frozen page, once drawn
  uint64_t lostSeen_ = 0;     // the device's contentsLostCount when it was drawn
};

}  // namespace engine
