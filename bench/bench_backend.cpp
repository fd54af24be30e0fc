/*
 * Sits between the game and the SDL device: each overridden call notes what it was asked and then
 * passes the same arguments on, so frames look alike whether or not recording is on. The origin of
 * a texture is noted at all times, drawing calls only while the recording flag is set.
 * BenchBackend wires such a device into the headless backend.
 */
#include "bench/bench_backend.h"

namespace bench {

engine::TextureInfo RecordingDevice::loadTexture(const std::string& fullPath) {
  engine::TextureInfo info = SdlRenderDevice::loadTexture(fullPath);
  // A failed load leaves no entry. The default request beside a path goes unused, since an empty
  // path is what marks a text.
  if (info.ok()) sources[info.id] = TextureSource{fullPath, {}};
  return info;
}

engine::TextureInfo RecordingDevice::renderText(const engine::TextRequest& request) {
  // Counts requests, so a text that fails to render is included.
  ++textsRendered;
  engine::TextureInfo info = SdlRenderDevice::renderText(request);
  if (info.ok()) sources[info.id] = TextureSource{{}, request};
  return info;
}

void RecordingDevice::setRenderTarget(engine::TextureId target) {
  if (recording) {
    DrawCall call;
    call.kind = DrawCall::Target;
    call.texture = target;
    calls.push_back(call);
  }
  SdlRenderDevice::setRenderTarget(target);
}

void RecordingDevice::drawTriangles(engine::TextureId texture, engine::BlendMode blend, const engine::Vertex* vertices,
                                    int vertexCount, const int* indices, int indexCount) {
  if (recording) {
    DrawCall call;
    call.texture = texture;
    call.blend = blend;
    call.vertices.assign(vertices, vertices + vertexCount);
    // Without indices the vertices are taken in order, so six vertices are stored as 0 to 5 and a
    // replay can rely on an index list.
    if (indices)
      call.indices.assign(indices, indices + indexCount);
    else
      for (int i = 0; i < vertexCount; ++i) call.indices.push_back(i);
    calls.push_back(std::move(call));
  }
  SdlRenderDevice::drawTriangles(texture, blend, vertices, vertexCount, indices, indexCount);
}

void RecordingDevice::setClipRect(const engine::Rect* pixels) {
  if (recording) {
    DrawCall call;
    // A null rectangle means clipping is switched off; the stored clip then keeps its default and
    // has no meaning.
    call.kind = pixels ? DrawCall::Clip : DrawCall::Unclip;
    if (pixels) call.clip = *pixels;
    calls.push_back(call);
  }
  SdlRenderDevice::setClipRect(pixels);
}

namespace {
// A function, because the base class takes the finished device before the BenchBackend
// constructor's body runs.
std::unique_ptr<RecordingDevice> drawingDevice() {
  auto device = std::make_unique<RecordingDevice>();
  device->openOffscreen();
  device->setDrawing(true);
  return device;
}
}  // namespace

BenchBackend::BenchBackend(int frameWidth, int frameHeight)
    : HeadlessBackend(engine::Size(float(frameWidth), float(frameHeight)), drawingDevice()) {
  openView("bench", frameWidth, frameHeight);
}

}  // namespace bench
