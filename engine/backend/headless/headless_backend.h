#pragma once
// The headless backend: a virtual clock that advances exactly 1/60 s per
// frame, no window and no audio device. Input is handed to the director
// directly by whoever drives the run (a script or a test).
#include <memory>

#include "engine/app/backend.h"

namespace engine {

// No sound at all (the trace still shows every audio call).
class SilentAudioDevice : public AudioDevice {
 public:
  void preloadMusic(const std::string&) override {}
  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void setMusicVolume(float) override {}
  void playEffect(const std::string&) override {}
  void stopAllEffects() override {}
  void setEffectsVolume(float) override {}
};

class OnDemandRenderDevice;

class HeadlessBackend : public Backend {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  explicit HeadlessBackend(Size frameSize);
  // With a device of its own that draws every frame: an offscreen SDL device,
  // which also decodes pictures ahead (benchmarks; tests of what is ready when).
  HeadlessBackend(Size frameSize, std::unique_ptr<RenderDevice> device);
  ~HeadlessBackend() override;

  RenderDevice& render() override { return *render_; }
  AudioDevice& audio() override { return *audio_; }
  bool openView(const std::string& title, int frameWidth, int frameHeight) override;
  bool hasView() const override { return viewOpen_; }
  Size frameSize() const override { return frame_; }
  void pumpEvents(EventReceiver& receiver) override;
  double now() override { return double(frames_) * kFrameSeconds; }
  double waitNextFrame() override;
  bool realTime() const override { return false; }

  // Pictures of frames: drawing happens only while this is on.
  void setCapturing(bool on) override;

  // The frame changes size as a window's would (full screen, a resize); the
  // receiver hears of it at the next pumpEvents.
  void resizeFrame(Size frameSize);

 private:
  Size frame_;
  bool resized_ = false;
  bool viewOpen_ = false;
  unsigned long long frames_ = 0;
  std::unique_ptr<RenderDevice> render_;
  OnDemandRenderDevice* onDemand_ = nullptr;  // the default device
  std::unique_ptr<AudioDevice> audio_;
};

}  // namespace engine
