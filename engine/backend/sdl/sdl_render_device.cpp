#include "engine/backend/sdl/sdl_render_device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/backend/sdl/sdl_libraries.h"
#include "engine/backend/sdl/sdl_software_geometry.h"
#include "engine/core/log.h"
#include "engine/render/picture_size.h"

namespace engine::sdl {
namespace {

// Our vertex is handed to SDL_RenderGeometryRaw as it is, with strides.
static_assert(offsetof(Vertex, x) == 0 && offsetof(Vertex, y) == sizeof(float));
static_assert(offsetof(Vertex, v) == offsetof(Vertex, u) + sizeof(float));
static_assert(sizeof(SDL_Color) == 4 && offsetof(Vertex, g) == offsetof(Vertex, r) + 1 &&
              offsetof(Vertex, b) == offsetof(Vertex, r) + 2 &&
              offsetof(Vertex, a) == offsetof(Vertex, r) + 3);

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_BlendMode sdlBlend(BlendMode mode) {
  return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice() = default;

SdlRenderDevice::~SdlRenderDevice() {
  for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (backing_) SDL_FreeSurface(backing_);
}

bool SdlRenderDevice::openOnWindow(SDL_Window* window) {
  if (renderer_ || !window) return false;
  ensureLibraries();
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    engine::log("no renderer for the window: %s", SDL_GetError());
    return false;
  }
  window_ = true;
  drawing_ = true;
  return adoptRenderer(renderer);
}

bool SdlRenderDevice::openOffscreen() {
  if (renderer_) return false;
  ensureLibraries();
  // The frame itself is a target texture, so the renderer's own surface can be tiny.
  backing_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kPixelFormat);
  SDL_Renderer* renderer = backing_ ? SDL_CreateSoftwareRenderer(backing_) : nullptr;
  if (!renderer) {
    engine::log("no offscreen renderer: %s", SDL_GetError());
    return false;
  }
  window_ = false;
  drawing_ = false;
  return adoptRenderer(renderer);
}

bool SdlRenderDevice::adoptRenderer(SDL_Renderer* renderer) {
  renderer_ = renderer;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (!(info.flags & SDL_RENDERER_TARGETTEXTURE))
    engine::log("renderer %s has no render targets: transitions will not show", info.name);
  return true;
}

TextureInfo SdlRenderDevice::adoptTexture(SDL_Texture* texture, int width, int height,
                                          bool target) {
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureId id = nextId_++;
  textures_[id] = Entry{texture, width, height, target, 0};
  return {id, width, height};
}

void SdlRenderDevice::logOnce(const std::string& key, const char* format,
                              const std::string& detail) {
  if (logged_.insert(key).second) engine::log(format, detail.c_str());
}

TextureInfo SdlRenderDevice::loadTexture(const std::string& fullPath) {
  if (!renderer_) {
    logOnce("unopened", "no renderer yet: %s is not loaded", fullPath);
    return {};
  }
  SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
  unsigned char header[24];
  int w = 0, h = 0;
  if (file && SDL_RWread(file, header, 1, sizeof header) == sizeof header &&
      pngSizeFromHeader(header, sizeof header, &w, &h) && !pictureSizeAllowed(fullPath, w, h)) {
    SDL_RWclose(file);
    return {};
  }
  SDL_Surface* surface = nullptr;
  if (file && SDL_RWseek(file, 0, RW_SEEK_SET) == 0)
    surface = IMG_Load_RW(file, 1);  // closes the file, also on failure
  else if (file)
    SDL_RWclose(file);
  if (surface && !pictureSizeAllowed(fullPath, surface->w, surface->h)) {  // not a PNG: checked once decoded
    SDL_FreeSurface(surface);
    return {};
  }
  if (!surface) {
    engine::log("missing picture: %s", fullPath.c_str());
    return {};
  }
  return adoptSurface(surface);
}

TextureInfo SdlRenderDevice::createTexture(SDL_Surface* pixels) {
  if (!renderer_ || !pixels) return {};
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  if (!texture) {
    engine::log("could not make a texture: %s", SDL_GetError());
    return {};
  }
  return adoptTexture(texture, pixels->w, pixels->h, false);
}

TextureInfo SdlRenderDevice::adoptSurface(SDL_Surface* surface) {
  TextureInfo info = createTexture(surface);
  SDL_FreeSurface(surface);
  return info;
}

TextureInfo SdlRenderDevice::renderText(const TextRequest& request) {
  if (!renderer_ || request.text.empty()) return {};  // empty text: nothing to show
  if (request.pointSize <= 0) {
    engine::log("bad text size %d for \"%s\"", request.pointSize, request.text.c_str());
    return {};
  }
  TTF_Font* font = fonts_.get(request.fontPath, request.pointSize);
  if (!font) return {};
  const SDL_Color white{255, 255, 255, 255};
  Uint32 wrap = request.lineWidth > 0 ? Uint32(request.lineWidth) : 0;  // 0: only at '\n'
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), white, wrap);
  if (!surface) {
    engine::log("could not render text \"%s\": %s", request.text.c_str(), TTF_GetError());
    return {};
  }
  return adoptSurface(surface);
}

void SdlRenderDevice::releaseTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  if (batchTexture_ == id) flushBatch();
  if (currentTarget_ == id) setRenderTarget(0);
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

TextureInfo SdlRenderDevice::createRenderTarget(int width, int height) {
  if (!renderer_) return {};
  if (width <= 0 || height <= 0) {
    engine::log("bad render target size %dx%d", width, height);
    return {};
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    engine::log("could not make a render target: %s", SDL_GetError());
    return {};
  }
  // Its content is undefined until cleared; clear it now, then return to
  // whatever was being drawn.
  flushBatch();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  clearToBlack();
  SDL_SetRenderTarget(renderer_, previous);
  TextureInfo info = adoptTexture(texture, width, height, true);
  textures_[info.id].clearedInFrame = frameNumber_;
  return info;
}

bool SdlRenderDevice::drawing() const { return drawing_ && renderer_; }

void SdlRenderDevice::clearToBlack() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::selectTarget(SDL_Texture* texture) {
  if (SDL_SetRenderTarget(renderer_, texture) != 0)
    logOnce("target", "could not select a render target: %s", SDL_GetError());
}

void SdlRenderDevice::beginFrame(int frameWidth, int frameHeight) {
  if (!renderer_) return;
  if (frameWidth <= 0 || frameHeight <= 0) {
    logOnce("framesize", "bad frame size: %s",
            std::to_string(frameWidth) + "x" + std::to_string(frameHeight));
    return;
  }
  batchVertices_.clear();
  batchIndices_.clear();
  if (!frame_ || frameWidth != frameWidth_ || frameHeight != frameHeight_) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, frameWidth,
                               frameHeight);
    if (!frame_) {
      logOnce("frame", "could not make the frame picture: %s", SDL_GetError());
      return;
    }
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    if (window_) {
      // Scale the frame onto the window whatever its size (letterboxed).
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderSetLogicalSize(renderer_, frameWidth, frameHeight);
    }
  }
  ++frameNumber_;
  currentTarget_ = 0;
  selectTarget(frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);  // a frame starts unclipped
  clearToBlack();
}

void SdlRenderDevice::setRenderTarget(TextureId target) {
  if (!renderer_) return;
  flushBatch();
  if (target == 0) {
    currentTarget_ = 0;
    selectTarget(frame_);
    return;
  }
  auto it = textures_.find(target);
  if (it == textures_.end() || !it->second.target) {
    logOnce("badtarget" + std::to_string(target), "not a render target: %s",
            std::to_string(target));
    return;
  }
  currentTarget_ = target;
  selectTarget(it->second.texture);
  if (it->second.clearedInFrame != frameNumber_) {
    clearToBlack();
    it->second.clearedInFrame = frameNumber_;
  }
}

void SdlRenderDevice::drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices,
                                    int vertexCount, const int* indices, int indexCount) {
  if (!renderer_ || !vertices || vertexCount <= 0) return;
  if (texture != 0) {
    if (!textures_.count(texture)) {
      logOnce("unknown" + std::to_string(texture), "drawing with an unknown texture: %s",
              std::to_string(texture));
      return;
    }
    if (texture == currentTarget_) {
      logOnce("self" + std::to_string(texture), "a render target cannot draw itself: %s",
              std::to_string(texture));
      return;
    }
  }
  if (indices) {
    for (int i = 0; i < indexCount; ++i)
      if (indices[i] < 0 || indices[i] >= vertexCount) {
        logOnce("indices", "triangle index out of range: %s", std::to_string(indices[i]));
        return;
      }
  }
  if (!batchIndices_.empty() && (texture != batchTexture_ || blend != batchBlend_)) flushBatch();
  batchTexture_ = texture;
  batchBlend_ = blend;

  const int base = int(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
  if (indices) {
    for (int i = 0; i < indexCount - indexCount % 3; ++i)
      batchIndices_.push_back(base + indices[i]);
  } else {  // no indices: the vertices are a list of triangles
    for (int i = 0; i < vertexCount - vertexCount % 3; ++i) batchIndices_.push_back(base + i);
  }
}

void SdlRenderDevice::setClipRect(const Rect* pixels) {
  if (!renderer_) return;
  flushBatch();  // what was queued before belongs to the old clip
  if (!pixels) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Whole pixels that the rectangle touches.
  int x0 = int(std::floor(pixels->minX())), y0 = int(std::floor(pixels->minY()));
  int x1 = int(std::ceil(pixels->maxX())), y1 = int(std::ceil(pixels->maxY()));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderDevice::flushBatch() {
  if (batchIndices_.empty()) {
    batchVertices_.clear();
    return;
  }
  SDL_Texture* texture = nullptr;
  int textureWidth = 0, textureHeight = 0;
  if (batchTexture_ != 0) {
    auto it = textures_.find(batchTexture_);
    if (it != textures_.end()) {
      texture = it->second.texture;
      textureWidth = it->second.width;
      textureHeight = it->second.height;
    }
  }
  if (batchTexture_ == 0 || texture) {
    if (software_)
      prepareSoftwareGeometry(batchVertices_, batchIndices_, textureWidth, textureHeight,
                              batchBlend_);
    if (texture)
      SDL_SetTextureBlendMode(texture, sdlBlend(batchBlend_));
    else
      SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(batchBlend_));
    const Vertex* v = batchVertices_.data();
    int result = SDL_RenderGeometryRaw(
        renderer_, texture, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->r),
        sizeof(Vertex), texture ? &v->u : nullptr, sizeof(Vertex), int(batchVertices_.size()),
        batchIndices_.data(), int(batchIndices_.size()), sizeof(int));
    if (result != 0) logOnce("geometry", "drawing failed: %s", SDL_GetError());
    ++submissions_;
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

void SdlRenderDevice::endFrame() {
  if (!renderer_ || !frame_) return;
  flushBatch();
  currentTarget_ = 0;
  if (window_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    clearToBlack();  // the letterbox bars
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    composed_ = true;
  } else {
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderFlush(renderer_);  // do the queued work now, not at the next read
  }
}

bool SdlRenderDevice::present() {
  if (!renderer_ || !composed_) return false;
  SDL_RenderPresent(renderer_);
  composed_ = false;
  return true;
}

SDL_Surface* SdlRenderDevice::copyFramePixels() {
  if (!renderer_ || !frame_) return nullptr;
  flushBatch();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_Surface* pixels =
      SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, frameHeight_, 32, kPixelFormat);
  if (pixels &&
      SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, pixels->pixels, pixels->pitch) != 0) {
    engine::log("could not read the frame: %s", SDL_GetError());
    SDL_FreeSurface(pixels);
    pixels = nullptr;
  }
  SDL_SetRenderTarget(renderer_, previous);
  return pixels;
}

bool SdlRenderDevice::saveFrame(const std::string& path) {
  SDL_Surface* pixels = copyFramePixels();
  if (!pixels) {
    engine::log("no frame to save: %s", path.c_str());
    return false;
  }
  bool ok = IMG_SavePNG(pixels, path.c_str()) == 0;
  if (!ok) engine::log("could not save picture %s: %s", path.c_str(), IMG_GetError());
  SDL_FreeSurface(pixels);
  return ok;
}

std::unique_ptr<SdlRenderDevice> makeOffscreenRenderDevice() {
  auto device = std::make_unique<SdlRenderDevice>();
  device->openOffscreen();  // on failure it stays unopened: draws nothing, never crashes
  return device;
}

}  // namespace engine::sdl
