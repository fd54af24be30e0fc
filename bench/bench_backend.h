#pragma once
// A backend for benchmarks of the real game: an offscreen SDL software
// device that draws every frame, a virtual clock of 1/60 s a frame and no
// sound. The device can record one frame's drawing (which pictures, which
// triangles, which clips) so that it can be replayed as raw SDL calls.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_render_device.h"

namespace bench {

// Where a texture's pixels came from.
struct TextureSource {
  std::string path;          // a picture file, or
  engine::TextRequest text;  // a rendered text (when path is empty)
};

// One device call of a recorded frame.
struct DrawCall {
  enum Kind { Triangles, Clip, Unclip, Target } kind = Triangles;
  engine::TextureId texture = 0;
  engine::BlendMode blend = engine::BlendMode::Alpha;
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  engine::Rect clip;
};

class RecordingDevice : public engine::sdl::SdlRenderDevice {
 public:
  engine::TextureInfo loadTexture(const std::string& fullPath) override;
  engine::TextureInfo renderText(const engine::TextRequest& request) override;
  void setRenderTarget(engine::TextureId target) override;
  void drawTriangles(engine::TextureId texture, engine::BlendMode blend, const engine::Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount) override;
  void setClipRect(const engine::Rect* pixelsOrNull) override;

  bool recording = false;
  std::vector<DrawCall> calls;
  std::unordered_map<engine::TextureId, TextureSource> sources;
};

class BenchBackend : public engine::Backend {
 public:
  BenchBackend(int frameWidth, int frameHeight);
  engine::RenderDevice& render() override { return *device_; }
  engine::AudioDevice& audio() override { return audio_; }
  bool openView(const std::string&, int, int) override { return true; }
  bool hasView() const override { return true; }
  engine::Size frameSize() const override { return frame_; }
  void pumpEvents(engine::EventReceiver&) override {}
  double now() override { return frames_ / 60.0; }
  double waitNextFrame() override {
    ++frames_;
    return 1 / 60.0;
  }
  bool realTime() const override { return false; }

  RecordingDevice& device() { return *device_; }

 private:
  engine::Size frame_;
  std::unique_ptr<RecordingDevice> device_;
  engine::SilentAudioDevice audio_;
  unsigned long long frames_ = 0;
};

}  // namespace bench
