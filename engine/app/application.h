#pragma once
// The application object: the engine calls its launch, background and
// foreground handlers; the game opens addresses through it and ends the run.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/input/touch_phase.h"

namespace engine {

class DrawContext;

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}

  // Hands an address to the system (browser or store). Returns whether it was handed on.
  bool openURL(const std::string& url);
  using UrlHandler = std::function<bool(const std::string&)>;
  static void setUrlHandler(UrlHandler handler);

  // Something drawn over every screen (the desktop's ad placeholders), and
  // whether it takes a touch before the game sees it.
  using Overlay = std::function<void(DrawContext&)>;
  using OverlayTouch = std::function<bool(TouchPhase, Vec2)>;
  static void setOverlay(Overlay draw, OverlayTouch touch);
  void drawOverlay(DrawContext& context);
  bool overlayTakesTouch(TouchPhase phase, Vec2 designPoint);
};

}  // namespace engine
