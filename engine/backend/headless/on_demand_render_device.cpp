/*
 * Gives out texture ids of its own and keeps, for each, what is needed to make the real texture
 * later. Drawing calls return at once unless capturing; then realId turns the ids into those of
 * the offscreen device, creating the texture on first use. Text is the exception: it has a real
 * texture from the start.
 */
#include "engine/backend/headless/on_demand_render_device.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <cstdint>

#include "engine/assets/asset_file.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/core/log.h"
#include "engine/render/picture_size.h"

namespace engine {

PictureProblem checkPngHeader(const std::string& path, int* width, int* height) {
  SDL_RWops* file = openAsset(path);
  PictureProblem problem = checkPngHeader(file, width, height);
  // A file that did not open is null, which SDL_RWclose must not be given.
  if (file) SDL_RWclose(file);
  return problem;
}

OnDemandRenderDevice::OnDemandRenderDevice() = default;
OnDemandRenderDevice::~OnDemandRenderDevice() = default;

sdl::SdlRenderDevice& OnDemandRenderDevice::real() {
  // Made at the first call that needs it and kept from then on.
  if (!real_) real_ = sdl::makeOffscreenRenderDevice();
  return *real_;
}

void OnDemandRenderDevice::setRedrawWhole(bool on) { real().setRedrawWhole(on); }

TextureInfo OnDemandRenderDevice::loadTexture(const std::string& fullPath) {
  int w = 0, h = 0;
  if (PictureProblem problem = checkPngHeader(fullPath, &w, &h); problem != PictureProblem::None) {
    logPictureProblem(fullPath, problem, w, h);
    return {};
  }
  // The counter is raised before use, so the first id is 1 and 0 keeps meaning no texture. Loading
  // the same path twice gives two separate entries.
  sources_[++next_] = Source{fullPath, w, h};
  return {next_, w, h};
}

TextureInfo OnDemandRenderDevice::renderText(const TextRequest& request) {
  TextureInfo text = real().renderText(request);
  if (!text.ok()) return {};
  // The real id is stored now, since an entry without a path could not be loaded later.
  sources_[++next_] = Source{{}, text.width, text.height, false, text.id};
  return {next_, text.width, text.height};
}

void OnDemandRenderDevice::releaseTexture(TextureId id) {
  auto it = sources_.find(id);
  if (it == sources_.end()) return;
  // A picture that was never drawn has no real texture, so only its entry goes.
  if (it->second.real && real_) real_->releaseTexture(it->second.real);
  sources_.erase(it);
}

TextureInfo OnDemandRenderDevice::createRenderTarget(int width, int height) {
  sources_[++next_] = Source{{}, width, height, true};
  return {next_, width, height};
}

TextureId OnDemandRenderDevice::realId(TextureId id) {
  if (id == 0) return 0;
  auto it = sources_.find(id);
  if (it == sources_.end()) return 0;
  Source& s = it->second;
  // If making the texture fails, the id stays 0 and the next use tries again.
  if (!s.real) {
    TextureInfo made = s.target ? real().createRenderTarget(s.width, s.height) : real().loadTexture(s.path);
    s.real = made.id;
  }
  return s.real;
}

void OnDemandRenderDevice::setClipRect(const Rect* pixelsOrNull) {
  if (capturing_) real().setClipRect(pixelsOrNull);
}

void OnDemandRenderDevice::beginFrame(int frameWidth, int frameHeight) {
  // Each drawing call tests the flag for itself, so it must not change between beginFrame and
  // endFrame, or the real device gets only part of a frame.
  if (!capturing_) return;
  real().setDrawing(true);
  real().beginFrame(frameWidth, frameHeight);
}
void OnDemandRenderDevice::setRenderTarget(TextureId target) {
  if (capturing_) real().setRenderTarget(realId(target));
}
void OnDemandRenderDevice::drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                                         const int* indices, int indexCount) {
  if (capturing_) real().drawTriangles(realId(texture), blend, vertices, vertexCount, indices, indexCount);
}
void OnDemandRenderDevice::endFrame() {
  if (capturing_) real().endFrame();
}
bool OnDemandRenderDevice::saveFrame(const std::string& path) { return real_ && real_->saveFrame(path); }

}  // namespace engine
