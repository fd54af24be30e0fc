#pragma once
// The small, fixed surface a backend implements: drawing, sound, input and
// time. The application talks only to these interfaces; the SDL backend
// drives a window, the headless one a virtual clock with no devices.
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"
#include "engine/input/touch_phase.h"
#include "engine/render/render_device.h"

namespace engine {

// What a backend reports while pumping its events. Touch points are in frame
// pixels, origin at the top left.
class EventReceiver {
 public:
  virtual ~EventReceiver() = default;
  virtual void onTouch(TouchPhase phase, int touchId, Vec2 framePoint) = 0;
  virtual void onKey(int keyCode, bool pressed) = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
  virtual void onQuitRequested() = 0;
  // The window's size in pixels changed (full screen, a resize): the frame follows.
  virtual void onFrameResized(Size framePixels) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual RenderDevice& render() = 0;
  virtual AudioDevice& audio() = 0;
  // Opens the window (a no-op headless); 0 x 0 asks for the whole screen.
  // The frame size is then the window's real size in pixels; when the window's
  // size changes, the receiver hears of it from pumpEvents.
  virtual bool openView(const std::string& title, int frameWidth, int frameHeight) = 0;
  virtual bool hasView() const = 0;
  virtual Size frameSize() const = 0;
  // Hands pending input and lifecycle events to the receiver.
  virtual void pumpEvents(EventReceiver& receiver) = 0;
  // Seconds since start: real time in a window, virtual time headless.
  virtual double now() = 0;
  // Waits for the next frame (holds 60 fps in a window; advances the virtual
  // clock by exactly one frame headless) and returns its length in seconds.
  virtual double waitNextFrame() = 0;
  // Shows the frame the last loop drew (in a window; blocks until vsync where
  // the driver offers it). False when nothing new was shown.
  virtual bool presentFrame() { return false; }
  // Whether the backend has a real clock (false: virtual time).
  virtual bool realTime() const = 0;
  // Headless: draw frames for real while on (screenshots). A window always draws.
  virtual void setCapturing(bool on) {}
};

}  // namespace engine
