#pragma once
// How the engine draws: textures, text pictures and batches of triangles.
// A backend supplies the device; the scene tree and the transitions only
// ever talk to this interface.
#include <cstdint>
#include <string>
#include <vector>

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
  std::string text;   // UTF-8; '\n' breaks lines
  int lineWidth = 0;  // wrap at this many pixels; 0 = no wrapping
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  // Decodes a PNG. An unreadable file gives a TextureInfo with id 0.
  virtual TextureInfo loadTexture(const std::string& fullPath) = 0;
  // White text on transparency, centred line by line; tinted by vertex colour.
  virtual TextureInfo renderText(const TextRequest& request) = 0;
  virtual void releaseTexture(TextureId id) = 0;
  // Pictures (full paths) that are likely to be loaded soon: a device may
  // decode them ahead of time, off the main thread, so that loading them
  // only makes their textures. Replaces the previous list. Optional.
  virtual void preparePictures(const std::vector<std::string>& fullPaths) {}
  // An offscreen picture the size of the frame, for transitions.
  virtual TextureInfo createRenderTarget(int width, int height) = 0;

  // Whether frames are drawn at all right now (the headless device draws
  // only while a screenshot is being taken).
  virtual bool drawing() const = 0;
  virtual void beginFrame(int frameWidth, int frameHeight) = 0;  // clears to black
  virtual void setRenderTarget(TextureId target) = 0;            // 0 = the frame
  // Consecutive calls with the same texture and blend mode are merged into one
  // submission by the device.
  virtual void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // Limits drawing to a rectangle in frame pixels (x, y of its top-left
  // corner, y down), or lifts the limit (null). Devices that cannot clip
  // ignore it.
  virtual void setClipRect(const Rect* pixelsOrNull) {}
  // Shows the frame (window) or keeps it for `saveFrame` (offscreen).
  virtual void endFrame() = 0;
  // Writes the last finished frame as a PNG of the frame size.
  virtual bool saveFrame(const std::string& path) = 0;
  // How often the device lost what its render targets held (a lost GL
  // context on a phone): whoever keeps a picture in a target across frames
  // draws it again when this changes. Texture ids stay valid throughout.
  virtual uint64_t contentsLostCount() const { return 0; }
};

}  // namespace engine
