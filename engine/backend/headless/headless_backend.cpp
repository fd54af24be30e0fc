#include "engine/backend/headless/headless_backend.h"

#include "engine/backend/headless/on_demand_render_device.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Size frameSize)
    : frame_(frameSize),
      render_(std::make_unique<OnDemandRenderDevice>()),
      audio_(std::make_unique<SilentAudioDevice>()) {}

HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::openView(const std::string&, int, int) {
  viewOpen_ = true;
  return true;
}

void HeadlessBackend::pumpEvents(EventReceiver& receiver) {
  if (!resized_) return;
  resized_ = false;
  receiver.onFrameResized(frame_);
}

void HeadlessBackend::resizeFrame(Size frameSize) {
  frame_ = frameSize;
  resized_ = true;
}

double HeadlessBackend::waitNextFrame() {
  ++frames_;
  return kFrameSeconds;
}

void HeadlessBackend::setCapturing(bool on) { static_cast<OnDemandRenderDevice&>(*render_).setCapturing(on); }

}  // namespace engine
