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
  size_t textsRendered = 0;
  std::vector<DrawCall> calls;
  std::unordered_map<engine::TextureId, TextureSource> sources;
};

class BenchBackend : public engine::HeadlessBackend {
 public:
  BenchBackend(int frameWidth, int frameHeight);
  RecordingDevice& device() { return static_cast<RecordingDevice&>(render()); }
};

}  // namespace bench
