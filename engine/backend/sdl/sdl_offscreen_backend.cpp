/*
 * Runs the engine without a window, on a clock that is really a frame counter. waitNextFrame
 * counts one frame and now() turns the count into seconds, so time moves only when a frame is
 * asked for. The same count decides which frames the render device draws.
 */
#include "engine/backend/sdl/sdl_offscreen_backend.h"

#include "engine/backend/sdl/sdl_audio_device.h"
#include "engine/backend/sdl/sdl_render_device.h"

namespace engine::sdl {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

class OffscreenBackend final : public Backend {
 public:
  // A drawEvery of zero or less becomes 1, as it is the divisor in frames_ % drawEvery_.
  OffscreenBackend(Size frameSize, int drawEvery)
      : frame_(frameSize), drawEvery_(drawEvery > 0 ? drawEvery : 1), render_(makeOffscreenRenderDevice()) {}

  RenderDevice& render() override { return *render_; }
  AudioDevice& audio() override { return audio_; }
  bool openView(const std::string&, int, int) override { return viewOpen_ = true; }
  bool hasView() const override { return viewOpen_; }
  Size frameSize() const override { return frame_; }
  void pumpEvents(EventReceiver&) override {}
  double now() override { return double(frames_) * kFrameSeconds; }
  double waitNextFrame() override {
    ++frames_;
    // With drawEvery 3, frames 3, 6 and 9 are drawn.
    render_->setDrawing(capturing_ || frames_ % drawEvery_ == 0);
    return kFrameSeconds;
  }
  bool realTime() const override { return false; }
  void setCapturing(bool on) override {
    capturing_ = on;
    // Applied at once, without waiting for the next count.
    render_->setDrawing(on || frames_ % drawEvery_ == 0);
  }

 private:
  Size frame_;
  unsigned long long drawEvery_;
  std::unique_ptr<SdlRenderDevice> render_;
  SdlAudioDevice audio_;
  unsigned long long frames_ = 0;
  bool viewOpen_ = false, capturing_ = false;
};
}  // namespace

std::unique_ptr<Backend> makeOffscreenBackend(Size frameSize, int drawEvery) {
  return std::make_unique<OffscreenBackend>(frameSize, drawEvery);
}

}  // namespace engine::sdl
