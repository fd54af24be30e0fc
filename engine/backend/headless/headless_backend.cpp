/*
 * Runs the engine on counted frames instead of real time: waitNextFrame never sleeps, it adds one
 * to the counter that now() is worked out from, so 90 frames read as 1.5 s. A resize is stored at
 * once but reported from pumpEvents.
 */
#include "engine/backend/headless/headless_backend.h"

#include "engine/backend/headless/on_demand_render_device.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Size frameSize)
    : HeadlessBackend(frameSize, std::make_unique<OnDemandRenderDevice>()) {
  // The cast holds because this constructor has just made that type; with a caller's device the
  // pointer stays null and setCapturing does nothing.
  onDemand_ = static_cast<OnDemandRenderDevice*>(render_.get());
}

HeadlessBackend::HeadlessBackend(Size frameSize, std::unique_ptr<RenderDevice> device)
    : frame_(frameSize), render_(std::move(device)), audio_(std::make_unique<SilentAudioDevice>()) {}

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

void HeadlessBackend::setCapturing(bool on) {
  if (onDemand_) onDemand_->setCapturing(on);
}

}  // namespace engine
