#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/view.h"
#include "engine/backend/sdl/sdl_audio_device.h"
#include "engine/backend/sdl/sdl_event_translator.h"
#include "engine/backend/sdl/sdl_libraries.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;  // a stall (dragging the window) is not game time

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(WindowOptions options) : options_(options) {
    ensureLibraries();
    // A desktop: mouse clicks stay mouse events; real touches come as fingers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    frequency_ = double(SDL_GetPerformanceFrequency());
    start_ = SDL_GetPerformanceCounter();
    lastFrame_ = now();
  }

  ~SdlBackend() override {
    render_.reset();  // the renderer goes before its window
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  RenderDevice& render() override { return *render_; }
  AudioDevice& audio() override { return audio_; }

  bool openView(const std::string& title, int frameWidth, int frameHeight) override {
    if (window_) return true;
    bool wholeScreen = frameWidth == 0 && frameHeight == 0;
    if (!wholeScreen && (frameWidth <= 0 || frameHeight <= 0)) {
      engine::log("bad frame size %dx%d", frameWidth, frameHeight);
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      engine::log("no window: %s", SDL_GetError());
      return false;
    }
    video_ = true;
    // SDL falls back to an invisible driver when there is no display; a
    // window nobody can see is no window (unless that driver was asked for).
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen");
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
      engine::log("no window: no display (video driver %s)", driver);
      return false;
    }
    applyContextAttributes();  // before the window: they shape its context
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_DisplayMode display;
    if (options_.fullscreen || wholeScreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      if (SDL_GetDesktopDisplayMode(0, &display) == 0) {
        frameWidth = display.w;
        frameHeight = display.h;
      }
    }
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frameWidth, frameHeight, flags);
    if (!window_) {
      engine::log("no window: %s", SDL_GetError());
      return false;
    }
    if (!render_->openOnWindow(window_)) {
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      return false;
    }
    // The size the window really got, in pixels: a phone's is its whole screen,
    // and on a high-DPI display the pixels outnumber the size in points.
    frame_ = windowPixels().value_or(Size(float(frameWidth), float(frameHeight)));
    translator_.emplace(int(frame_.width), int(frame_.height));
    lastFrame_ = now();
    return true;
  }

  bool hasView() const override { return window_ != nullptr; }
  Size frameSize() const override { return frame_; }

  void pumpEvents(EventReceiver& receiver) override {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      // A lost GL context (a phone back from the background): the device makes its pictures again.
      if (event.type == SDL_RENDER_DEVICE_RESET) render_->deviceReset();
      if (event.type == SDL_RENDER_TARGETS_RESET) render_->targetsReset();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) render_->windowExposed();
      switch (translator_->translate(event, receiver)) {
        case SdlEventTranslator::WindowAction::ToggleFullscreen:
          toggleFullscreen();
          break;
        case SdlEventTranslator::WindowAction::SizeChanged:
          followWindowSize(receiver);
          break;
        case SdlEventTranslator::WindowAction::None:
          break;
      }
    }
    // A minimised window needs no drawing.
    Uint32 flags = SDL_GetWindowFlags(window_);
    render_->setDrawing(!(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)));
  }

  double now() override { return double(SDL_GetPerformanceCounter() - start_) / frequency_; }

  bool presentFrame() override { return render_->present(); }

  double waitNextFrame() override {
    // No vsync, or a present that did not block (minimised): hold 60 fps.
    double elapsed = now() - lastFrame_;
    if (elapsed < kFrameSeconds - 0.001) SDL_Delay(Uint32((kFrameSeconds - elapsed) * 1000.0));
    double current = now();
    double frame = current - lastFrame_;
    lastFrame_ = current;
    return std::min(frame, kLongestFrame);
  }

  bool realTime() const override { return true; }

 private:
  // Before the window is created: SDL makes its GL context from them. Eight
  // bits a channel with alpha, and the depth and stencil buffers a GL
  // renderer may ask for.
  static void applyContextAttributes() {
    const std::pair<SDL_GLattr, int> settings[] = {
        {SDL_GL_RED_SIZE, 8},   {SDL_GL_GREEN_SIZE, 8},  {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_ALPHA_SIZE, 8}, {SDL_GL_DEPTH_SIZE, 24}, {SDL_GL_STENCIL_SIZE, 8},
    };
    for (const auto& [attribute, value] : settings)
      if (SDL_GL_SetAttribute(attribute, value) != 0) engine::log("GL context setting refused: %s", SDL_GetError());
  }

  std::optional<Size> windowPixels() const {
    int wide = 0, high = 0;
    SDL_GetWindowSizeInPixels(window_, &wide, &high);
    if (wide <= 0 || high <= 0) return std::nullopt;
    return Size(float(wide), float(high));
  }

  // The frame is drawn at the window's real pixels: full screen or a resize
  // changes the frame's size, never a picture of the old size scaled up.
  void followWindowSize(EventReceiver& receiver) {
    std::optional<Size> pixels = windowPixels();
    if (!pixels || (pixels->width == frame_.width && pixels->height == frame_.height)) return;
    frame_ = *pixels;
    translator_->setFrameSize(int(frame_.width), int(frame_.height));
    receiver.onFrameResized(frame_);
  }

  void toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      engine::log("could not change fullscreen: %s", SDL_GetError());
  }

  WindowOptions options_;
  std::unique_ptr<SdlRenderDevice> render_ = std::make_unique<SdlRenderDevice>();
  SdlAudioDevice audio_;
  SDL_Window* window_ = nullptr;
  bool video_ = false;
  Size frame_;
  std::optional<SdlEventTranslator> translator_;
  double frequency_ = 1;
  Uint64 start_ = 0;
  double lastFrame_ = 0;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(WindowOptions options) { return std::make_unique<SdlBackend>(options); }

}  // namespace engine::sdl
