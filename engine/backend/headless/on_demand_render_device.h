#pragma once
// The headless render device. Pictures are only measured (their PNG header)
// until a frame is captured; then the software renderer loads what that
// frame shows. Text is rendered at once, so labels have their true size.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/picture_size.h"
#include "engine/render/render_device.h"

namespace engine {
namespace sdl {
class SdlRenderDevice;
}

// What a picture file's header says: None with its size for a PNG that fits.
PictureProblem checkPngHeader(const std::string& path, int* width, int* height);

class OnDemandRenderDevice : public RenderDevice {
 public:
  OnDemandRenderDevice();
  ~OnDemandRenderDevice() override;
  TextureInfo loadTexture(const std::string& fullPath) override;
  TextureInfo renderText(const TextRequest& request) override;
  void releaseTexture(TextureId id) override;
  TextureInfo createRenderTarget(int width, int height) override;
  bool drawing() const override { return capturing_; }
  void beginFrame(int frameWidth, int frameHeight) override;
  void setRenderTarget(TextureId target) override;
  void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void setClipRect(const Rect* pixelsOrNull) override;
  void endFrame() override;
  bool saveFrame(const std::string& path) override;
  // While on, frames are drawn for real.
  void setCapturing(bool on) { capturing_ = on; }
  // Captured frames drawn whole, not only where they changed (tests compare the two).
  void setRedrawWhole(bool on);

 private:
  struct Source {
    std::string path;  // a picture, loaded when first drawn
    int width = 0, height = 0;
    bool target = false;  // a render target, created when first drawn into
    TextureId real = 0;
  };
  sdl::SdlRenderDevice& real();
  TextureId realId(TextureId id);

  std::unique_ptr<sdl::SdlRenderDevice> real_;
  std::unordered_map<TextureId, Source> sources_;
  TextureId next_ = 0;
  bool capturing_ = false;
};

}  // namespace engine
