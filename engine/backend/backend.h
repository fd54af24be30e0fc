#pragma once
// The small, fixed surface a backend implements: drawing, sound, input and
// time. The engine core talks only to these interfaces; the SDL backend
// drives a window, the headless one a virtual clock with no devices.
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

using TextureId = uint32_t;  // 0 = no texture (untextured colour)

struct TextureInfo {
  TextureId id = 0;
  int width = 0, height = 0;
  bool ok() const { return id != 0; }
};

// A vertex in frame pixels (origin at the top left, y down), texture
// coordinates in 0..1 and a colour (premultiplication is the device's job).
struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;
};

enum class BlendMode : uint8_t { Alpha, Additive };

struct TextRequest {
  std::string fontPath;  // full path of a .ttf
  int pointSize = 24;
  std::string text;      // UTF-8; '\n' breaks lines
  int lineWidth = 0;     // wrap at this many pixels; 0 = no wrapping
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  // Decodes a PNG. An unreadable file gives a TextureInfo with id 0.
  virtual TextureInfo loadTexture(const std::string& fullPath) = 0;
  // White text on transparency, centred line by line; tinted by vertex colour.
  virtual TextureInfo renderText(const TextRequest& request) = 0;
  virtual void releaseTexture(TextureId id) = 0;
  // An offscreen picture the size of the frame, for transitions.
  virtual TextureInfo createRenderTarget(int width, int height) = 0;

  // Whether frames are drawn at all right now (the headless device draws
  // only while a screenshot is being taken).
  virtual bool drawing() const = 0;
  virtual void beginFrame(int frameWidth, int frameHeight) = 0;  // clears to black
  virtual void setRenderTarget(TextureId target) = 0;           // 0 = the frame
  // Consecutive calls with the same texture and blend mode are merged into one
  // submission by the device.
  virtual void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices,
                             int vertexCount, const int* indices, int indexCount) = 0;
  // Limits drawing to a rectangle in frame pixels (x, y of its top-left
  // corner, y down), or lifts the limit (null). Devices that cannot clip
  // ignore it.
  virtual void setClipRect(const Rect* pixelsOrNull) {}
  // Shows the frame (window) or keeps it for `saveFrame` (offscreen).
  virtual void endFrame() = 0;
  // Writes the last finished frame as a PNG of the frame size.
  virtual bool saveFrame(const std::string& path) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void preloadMusic(const std::string& fullPath) = 0;
  virtual void playMusic(const std::string& fullPath, bool loop) = 0;
  virtual void stopMusic() = 0;                 // the music stays loaded
  virtual void setMusicVolume(float volume) = 0;    // 0..1
  virtual void playEffect(const std::string& fullPath) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;  // 0..1
};

// What a backend reports while pumping its events. Touch points are in frame
// pixels, origin at the top left.
enum class TouchPhase : uint8_t { Began, Moved, Ended, Cancelled };
class EventReceiver {
 public:
  virtual ~EventReceiver() = default;
  virtual void onTouch(TouchPhase phase, int touchId, Vec2 framePoint) = 0;
  virtual void onKey(int keyCode, bool pressed) = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
  virtual void onQuitRequested() = 0;
};

// The engine's code of the back key (Android's back, Escape and Backspace).
constexpr int kKeyBack = 6;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual RenderDevice& render() = 0;
  virtual AudioDevice& audio() = 0;
  // Opens the window (a no-op headless). The frame size is fixed at start.
  virtual bool openView(const std::string& title, int frameWidth, int frameHeight) = 0;
  virtual bool hasView() const = 0;
  virtual Size frameSize() const = 0;
  // Hands pending input and lifecycle events to the receiver.
  virtual void pumpEvents(EventReceiver& receiver) = 0;
  // Seconds since start: real time in a window, virtual time headless.
  virtual double now() = 0;
  // Waits for the next frame (vsync in a window; advances the virtual clock
  // by exactly one frame headless) and returns its length in seconds.
  virtual double waitNextFrame() = 0;
  // Whether the backend has a real clock (false: virtual time).
  virtual bool realTime() const = 0;
  // Headless: draw frames for real while on (screenshots). A window always draws.
  virtual void setCapturing(bool on) {}
};

}  // namespace engine
