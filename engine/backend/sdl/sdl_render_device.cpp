/*
 * Draws triangles through an SDL renderer, on a GPU or in software into pixels the device owns.
 * During a frame, calls aimed at the frame are recorded, compared with the previous frame's and
 * replayed where something changed; calls aimed at a render target go on to the batch. The batch
 * joins neighbouring calls of one texture, blend and copy, and must be flushed before the target
 * or the clip changes. In software, steady copies, the scratch and direct fills take over some of
 * SDL's work. Entries remember their origin, so lost textures can be made again.
 */
#include "engine/backend/sdl/sdl_render_device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/assets/asset_file.h"
#include "engine/backend/sdl/kept_blocks.h"
#include "engine/backend/sdl/pixel_blend.h"
#include "engine/backend/sdl/sdl_libraries.h"
#include "engine/backend/sdl/sdl_picture_file.h"
#include "engine/backend/sdl/sdl_software_geometry.h"
#include "engine/backend/sdl/texture_pixels.h"
#include "engine/backend/sdl/triangle_fill.h"
#include "engine/core/log.h"
#include "engine/render/picture_size.h"

namespace engine::sdl {
namespace {

// Our vertex is handed to SDL_RenderGeometryRaw as it is, with strides.
static_assert(offsetof(Vertex, x) == 0 && offsetof(Vertex, y) == sizeof(float));
static_assert(offsetof(Vertex, v) == offsetof(Vertex, u) + sizeof(float));
// The four colour bytes must lie in the order r, g, b, a, because flushBatch reads them in place
// as an SDL_Color.
static_assert(sizeof(SDL_Color) == 4 && offsetof(Vertex, g) == offsetof(Vertex, r) + 1 &&
              offsetof(Vertex, b) == offsetof(Vertex, r) + 2 && offsetof(Vertex, a) == offsetof(Vertex, r) + 3);

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_BlendMode sdlBlend(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Steady copies not drawn for this many frames are dropped (a screen that left).
constexpr uint64_t kCopyKeepFrames = 30;
// Copies kept at once, in frames' pixels: a screen's scaled pictures and veils.
constexpr int64_t kCopyFrames = 6;

// Whether SDL's software renderer scales the call (an upright rectangle
// drawn at another size than its texels): clipped, it samples differently.
bool drawnScaled(const Vertex* v, int vertexCount, int textureWidth, int textureHeight) {
  if (vertexCount != 4) return vertexCount > 0;  // meshes: taken as scaled, to be safe
  float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0, u0 = v[0].u, u1 = u0, v0 = v[0].v, v1 = v0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
    u0 = std::min(u0, v[i].u), u1 = std::max(u1, v[i].u), v0 = std::min(v0, v[i].v), v1 = std::max(v1, v[i].v);
  }
  for (int i = 0; i < 4; ++i)
    if ((v[i].x != x0 && v[i].x != x1) || (v[i].y != y0 && v[i].y != y1)) return false;  // turned: triangles
  // Half a pixel of tolerance for rounding. A quad 100 wide showing u from 0 to 0.5 of a 200-wide
  // texture covers 100 texels, a difference of 0, so it is not scaled; drawn 101 wide it differs
  // by 1 and is.
  constexpr float kSamePixel = 0.5f;
  return std::fabs((x1 - x0) - (u1 - u0) * float(textureWidth)) > kSamePixel ||
         std::fabs((y1 - y0) - (v1 - v0) * float(textureHeight)) > kSamePixel;
}

// From exclusive edges to a size: x0 10 and x1 30 give w 20.
SDL_Rect sdlRect(const PixelRect& r) { return {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0}; }

}  // namespace

SdlRenderDevice::SdlRenderDevice() = default;

SdlRenderDevice::~SdlRenderDevice() {
  ahead_.clear();  // their textures go with the others
  // Textures go while the renderer they belong to still exists.
  dropEveryTexture();
  scratch_.drop();
  if (renderer_) SDL_DestroyRenderer(renderer_);  // before the frame's pixels it draws into
}

bool SdlRenderDevice::openOnWindow(SDL_Window* window) {
  if (renderer_ || !window) return false;
  ensureLibraries();
  // Set before makeRenderer, which reads both to decide whether to try a renderer on the window or
  // only the one that draws into our own pixels.
  windowHandle_ = window;
  window_ = true;
  SDL_Renderer* renderer = makeRenderer();
  if (!renderer) return false;
  drawing_ = true;
  if (!adoptRenderer(renderer)) return false;
  if (ownFrame_) showBlackWindow();
  return true;
}

void SdlRenderDevice::showBlackWindow() {
  // The frame's pixels and the window's are touched, and shown once, now:
  // the first frame would pay for both (20 ms and more at 2048x1536).
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(windowHandle_, &width, &height);
  // This also sets frameWidth_ and frameHeight_, so a first beginFrame of the same size finds
  // nothing to resize. A window with no size yet leaves it to that call.
  if (width > 0 && height > 0) resizeOwnFrame(width, height);
  SDL_Surface* window = SDL_GetWindowSurface(windowHandle_);
  if (!window) return;
  SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  SDL_UpdateWindowSurface(windowHandle_);
}

bool SdlRenderDevice::openOffscreen() {
  if (renderer_) return false;
  ensureLibraries();
  window_ = false;
  SDL_Renderer* renderer = makeRenderer();
  if (!renderer) return false;
  // Unlike on a window, drawing() is false until drawing is switched on.
  drawing_ = false;
  return adoptRenderer(renderer);
}

// Tries an accelerated renderer when there is a window, and otherwise, or when that gives none,
// makes a software renderer over frameSurface_ with ownFrame_ set. ownFrame_ is reset first
// because deviceReset comes here again and may end with the other kind. The result is not yet
// stored in renderer_: adoptRenderer does that.
SDL_Renderer* SdlRenderDevice::makeRenderer() {
  ownFrame_ = false;
  if (window_) {
    // Should the software renderer be the one, the frame is copied straight
    // into the window's own pixels: SDL would otherwise start a GL stack (a
    // software one, on machines without a usable GPU) only to show them.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Renderer* renderer = SDL_CreateRenderer(
        windowHandle_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) return renderer;
    if (renderer) SDL_DestroyRenderer(renderer);  // the software one (SDL_RENDER_DRIVER): drawn as below
  }
  // SDL's software renderer draws into the frame's pixels, which are ours.
  SDL_Renderer* renderer = frameSurface_.surface() ? SDL_CreateSoftwareRenderer(frameSurface_.surface()) : nullptr;
  if (!renderer) {
    engine::log(window_ ? "no renderer for the window: %s" : "no offscreen renderer: %s", SDL_GetError());
    return nullptr;
  }
  ownFrame_ = true;
  // A width of 0 also makes ownFrameDrawn() answer null, so nothing writes into the pixels
  // directly before beginFrame or showBlackWindow has given them their size.
  frameWidth_ = frameHeight_ = 0;  // sized by the first frame
  return renderer;
}

// Reads from the renderer itself whether it waits for vsync and whether it is software, as what
// was asked for may not be what SDL gave. Missing render targets are logged and accepted.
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

// The entry owns the texture from here on. Ids only count up, so an id kept after its release
// finds nothing rather than another picture. Id 0 is not an entry: it means a plain fill in
// drawTriangles and the frame itself in setRenderTarget.
TextureInfo SdlRenderDevice::adoptTexture(SDL_Texture* texture, int width, int height, bool target, bool opaque) {
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureId id = nextId_++;
  Entry entry;
  entry.texture = texture;
  entry.width = width;
  entry.height = height;
  entry.target = target;
  entry.opaque = opaque;
  textures_[id] = entry;
  return {id, width, height};
}

// insert tells whether the key is new, so a problem met on every frame gives one line. Callers
// that add an id to the key get one line per texture.
void SdlRenderDevice::logOnce(const std::string& key, const char* format, const std::string& detail) {
  if (logged_.insert(key).second) engine::log(format, detail.c_str());
}

// Tries the cheapest source first: a texture made ahead, then pixels the worker decoded, then a
// decoding on this thread, which decodedHere_ counts.
TextureInfo SdlRenderDevice::loadTexture(const std::string& fullPath) {
  if (!renderer_) {
    logOnce("unopened", "no renderer yet: %s is not loaded", fullPath);
    return {};
  }
  auto made = ahead_.find(fullPath);
  if (made != ahead_.end()) {
    // Leaving ahead_ hands the texture to the caller: a later preparePictures can no longer
    // release it as unwanted.
    TextureInfo info = made->second;
    ahead_.erase(made);
    return info;
  }
  FramePixels pixels = preparer_.take(fullPath);
  if (!pixels) {
    // take() answers empty both for a picture nobody asked for and for one the worker failed on,
    // without saying why. Decoding here brings back the problem and the size that the log line
    // needs.
    pixels = decodePicture(fullPath);
    ++decodedHere_;
  }
  if (!pixels) {
    logPictureProblem(fullPath, pixels.problem, pixels.width, pixels.height);
    return {};
  }
  TextureInfo info = adoptPixels(pixels);
  if (info.ok()) textures_[info.id].origin.path = fullPath;
  return info;
}

void SdlRenderDevice::preparePictures(const std::vector<std::string>& fullPaths) {
  if (!renderer_) return;
  std::unordered_set<std::string> wanted(fullPaths.begin(), fullPaths.end());
  for (auto it = ahead_.begin(); it != ahead_.end();) {
    if (wanted.contains(it->first)) {
      ++it;
      continue;
    }
    // Read before the erase, which destroys the entry it stands in.
    TextureId id = it->second.id;
    it = ahead_.erase(it);
    releaseTexture(id);
  }
  // Pictures that are already textures are left out, or the worker would decode them a second
  // time.
  std::vector<std::string> toDecode;
  for (const std::string& path : fullPaths)
    if (!ahead_.contains(path)) toDecode.push_back(path);
  preparer_.prepare(toDecode);
}

bool SdlRenderDevice::readyAhead(const std::string& fullPath) {
  return ahead_.contains(fullPath) || preparer_.isReady(fullPath);
}

// Runs at the end of a frame. The time is checked before each picture and not during it, so one
// large upload can overrun the budget; what is left waits in the preparer for the next frame.
void SdlRenderDevice::makeTexturesAhead() {
  constexpr double kBudgetSeconds = 0.002;  // per frame, so that no frame is late for it
  const Uint64 start = SDL_GetPerformanceCounter();
  const double tick = double(SDL_GetPerformanceFrequency());
  std::string path;
  while (double(SDL_GetPerformanceCounter() - start) / tick < kBudgetSeconds) {
    FramePixels pixels = preparer_.takeAnyReady(&path);
    if (!pixels) break;
    TextureInfo info = adoptPixels(pixels);
    if (!info.ok()) continue;
    textures_[info.id].origin.path = path;
    ahead_[path] = info;
  }
}

// The caller keeps its surface. One duplicate is converted and uploaded, and a second, in the
// caller's own format, stays with the entry for restore(). A duplicate that could not be made
// passes through toFramePixels as null and ends in an empty result.
TextureInfo SdlRenderDevice::createTexture(SDL_Surface* pixels) {
  if (!renderer_ || !pixels) return {};
  TextureInfo info = adoptPixels(toFramePixels(SDL_DuplicateSurface(pixels)));
  // Nothing else could make these pixels again after a reset.
  if (info.ok()) textures_[info.id].origin.copy.reset(SDL_DuplicateSurface(pixels), SDL_FreeSurface);
  return info;
}

// Takes over the surface and frees it on success and failure alike, so a caller that needs its
// size must read it before.
SDL_Texture* SdlRenderDevice::textureOf(FramePixels pixels) {
  if (!pixels) return nullptr;
  SDL_Surface* s = pixels.surface;
  // Streaming on the software renderer: the same pixels, and readable (scratch_draw.h).
  SDL_Texture* texture = SDL_CreateTexture(
      renderer_, kPixelFormat, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, s->w, s->h);
  if (!texture || SDL_UpdateTexture(texture, nullptr, s->pixels, s->pitch) != 0) {
    engine::log("could not make a texture: %s", SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  SDL_FreeSurface(s);
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

TextureInfo SdlRenderDevice::adoptPixels(FramePixels pixels) {
  if (!pixels) return {};
  // Read now, because textureOf frees the surface.
  int width = pixels.surface->w, height = pixels.surface->h;
  bool opaque = pixels.opaque;
  SDL_Texture* texture = textureOf(pixels);
  if (!texture) return {};
  return adoptTexture(texture, width, height, false, opaque);
}

TextureInfo SdlRenderDevice::renderText(const TextRequest& request) {
  if (!renderer_ || request.text.empty()) return {};  // empty text: nothing to show
  if (request.pointSize <= 0) {
    engine::log("bad text size %d for \"%s\"", request.pointSize, request.text.c_str());
    return {};
  }
  SDL_Surface* surface = textPixels(request);
  if (!surface) return {};
  TextureInfo info = adoptPixels(toFramePixels(surface));
  // The whole request is kept, so that restore() can render the same text again.
  if (info.ok()) textures_[info.id].origin.text = request;
  return info;
}

SDL_Surface* SdlRenderDevice::textPixels(const TextRequest& request) {
  TTF_Font* font = fonts_.get(request.fontPath, request.pointSize);
  if (!font) return nullptr;
  // White multiplied by a vertex colour gives that colour, so one texture serves for text of any
  // tint.
  const SDL_Color white{255, 255, 255, 255};
  Uint32 wrap = request.lineWidth > 0 ? Uint32(request.lineWidth) : 0;  // 0: only at '\n'
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), white, wrap);
  if (!surface) engine::log("could not render text \"%s\": %s", request.text.c_str(), TTF_GetError());
  return surface;
}

// While a frame is open the id is only put aside, and closeFrame calls this again once the
// recorded calls are drawn. An unknown id, or one released before, does nothing.
void SdlRenderDevice::releaseTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  if (frameOpen_) {  // the frame's calls may still draw it
    releaseAtFrameEnd_.push_back(id);
    return;
  }
  // Order matters: queued triangles are drawn while their texture still exists, and a target in
  // use is left before it is destroyed. The steady copies made from the texture go with it.
  if (batchTexture_ == id) flushBatch();
  if (currentTarget_ == id) setRenderTarget(0);
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  if (it->second.mirror) SDL_DestroyTexture(it->second.mirror);
  copies_.dropTexture(id);
  textures_.erase(it);
}

TextureInfo SdlRenderDevice::createRenderTarget(int width, int height) {
  if (!renderer_) return {};
  if (width <= 0 || height <= 0) {
    engine::log("bad render target size %dx%d", width, height);
    return {};
  }
  SDL_Texture* texture = makeTarget(width, height);
  if (!texture) return {};
  TextureInfo info = adoptTexture(texture, width, height, true, true);
  // makeTarget has just cleared it, so selecting it in this same frame does not clear it again.
  textures_[info.id].clearedInFrame = frameNumber_;
  return info;
}

SDL_Texture* SdlRenderDevice::makeTarget(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    engine::log("could not make a render target: %s", SDL_GetError());
    return nullptr;
  }
  // Its content is undefined until cleared; clear it now, then return to
  // whatever was being drawn.
  flushBatch();
  // Kept as SDL's own pointer, not as an id: what was being drawn may be the frame, which has no
  // id, or null.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  clearToBlack();
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// Makes a lost texture again from the first origin that applies: a target, a text, a kept surface
// or a file. The id, the size and the opaque flag stay as they were, so callers notice nothing. A
// target gets only its size back and starts black, since its content came from draw calls.
bool SdlRenderDevice::restore(TextureId id, Entry& entry) {
  const Origin& origin = entry.origin;
  if (entry.target)
    entry.texture = makeTarget(entry.width, entry.height);
  else if (origin.text)
    entry.texture = textureOf(toFramePixels(textPixels(*origin.text)));
  else if (origin.copy)
    entry.texture = textureOf(toFramePixels(SDL_DuplicateSurface(origin.copy.get())));
  else if (!origin.path.empty())
    entry.texture = textureOf(decodePicture(origin.path));
  if (!entry.texture) {
    logOnce("restore" + std::to_string(id), "a texture lost with the render device could not be made again: %s",
            origin.path.empty() ? std::to_string(id) : origin.path);
    return false;
  }
  // Marking the entry as changed makes the recorded calls that show it count as changed in this
  // frame, and the higher count makes its mirror stale.
  entry.clearedInFrame = entry.changedInFrame = frameNumber_;
  ++entry.changes;
  return true;
}

// Destroys the textures but keeps the entries, with null pointers. A later draw that finds the
// null calls restore(), which is how the ids the game holds outlive a device reset. The batch is
// emptied undrawn, as it refers to textures that are going.
void SdlRenderDevice::dropEveryTexture() {
  batchVertices_.clear();
  batchIndices_.clear();
  for (auto& [id, entry] : textures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.mirror) SDL_DestroyTexture(entry.mirror);
    entry.texture = entry.mirror = nullptr;
  }
  copies_.dropAll();
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = nullptr;
  wholeFrameNext_ = true;
}

void SdlRenderDevice::deviceReset() {
  if (!renderer_) return;
  // Textures made ahead are not the game's yet: decoded again when wanted.
  std::vector<TextureId> ahead;
  for (const auto& [path, info] : ahead_) ahead.push_back(info.id);
  ahead_.clear();
  for (TextureId id : ahead) releaseTexture(id);
  // The textures and the scratch go before the renderer that made them. currentTarget_ then
  // returns to the frame, as the texture of the chosen target is gone too.
  dropEveryTexture();
  scratch_.drop();
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  currentTarget_ = 0;
  ++contentsLost_;
  SDL_Renderer* renderer = makeRenderer();
  if (!renderer || !adoptRenderer(renderer)) {
    engine::log("render device reset: no renderer could be made again; nothing is drawn");
    return;
  }
  engine::log("render device reset: %d textures are made again as they are drawn", int(textures_.size()));
}

// Here only the content of targets is lost and the textures themselves remain, so they are cleared
// to black instead of being made again. The batch is dropped undrawn, and each target's change
// count rises so that its mirror is read anew.
void SdlRenderDevice::targetsReset() {
  if (!renderer_) return;
  batchVertices_.clear();
  batchIndices_.clear();
  copies_.dropAll();  // they are targets too
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  for (auto& [id, entry] : textures_)
    if (entry.target && entry.texture) {
      SDL_SetRenderTarget(renderer_, entry.texture);
      clearToBlack();
      ++entry.changes;
    }
  SDL_SetRenderTarget(renderer_, previous);
  ++contentsLost_;
  wholeFrameNext_ = true;  // the frame is a target too
  // No real window has this size, so the next copy to the window is a whole one.
  windowWidth_ = windowHeight_ = 0;
  engine::log("render targets reset: what they held is drawn again");
}

bool SdlRenderDevice::drawing() const { return drawing_ && renderer_; }

void SdlRenderDevice::clearToBlack() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

// Null selects what the renderer was created on. With ownFrame_, frame_ stays null, and that is
// exactly the surface holding the frame's pixels.
void SdlRenderDevice::selectTarget(SDL_Texture* texture) {
  if (SDL_SetRenderTarget(renderer_, texture) != 0)
    logOnce("target", "could not select a render target: %s", SDL_GetError());
}

void SdlRenderDevice::beginFrame(int frameWidth, int frameHeight) {
  if (!renderer_) return;
  if (frameOpen_) closeFrame();  // the last one never ended
  if (frameWidth <= 0 || frameHeight <= 0) {
    logOnce("framesize", "bad frame size: %s", std::to_string(frameWidth) + "x" + std::to_string(frameHeight));
    return;
  }
  batchVertices_.clear();
  batchIndices_.clear();
  // The frame is either our own surface, resized in place, or a target texture made again for each
  // new size. Both ways set wholeFrameNext_, because nothing of the old size can be kept. On
  // failure the method returns with no frame open, so nothing is recorded.
  if (ownFrame_) {
    if ((frameWidth != frameWidth_ || frameHeight != frameHeight_) && !resizeOwnFrame(frameWidth, frameHeight)) return;
  } else if (!frame_ || frameWidth != frameWidth_ || frameHeight != frameHeight_) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, frameWidth, frameHeight);
    if (!frame_) {
      logOnce("frame", "could not make the frame picture: %s", SDL_GetError());
      return;
    }
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    keepBlocksForFrame(frameWidth, frameHeight);
    wholeFrameNext_ = true;
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    // The frame is the whole picture: shown by a copy, never blended onto the window.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    if (window_) {
      // Scale the frame onto the window whatever its size (letterboxed).
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderSetLogicalSize(renderer_, frameWidth, frameHeight);
      windowWidth_ = windowHeight_ = 0;
    }
  }
  ++frameNumber_;
  // At most half a frame's pixels of new copies in one frame.
  const int64_t framePixels = int64_t(frameWidth_) * frameHeight_;
  // For 1920 by 1080, framePixels is 2,073,600: up to 1,036,800 pixels of new copies in one frame,
  // and 12,441,600 kept in all.
  copies_.beginFrame(frameNumber_, framePixels / 2, framePixels * kCopyFrames);
  // The sweep comes on frames 30, 60, 90 and so on, so an unused copy may stay somewhat longer
  // than 30 frames.
  if (frameNumber_ % kCopyKeepFrames == 0) copies_.dropUnused(kCopyKeepFrames);
  currentTarget_ = 0;
  selectTarget(frame_);
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);  // a frame starts unclipped
  // The last frame's calls become the ones to compare with. drawn_ then holds the list from two
  // frames ago, which is cleared to be filled again.
  std::swap(previous_, drawn_);
  drawn_.clear();
  redrawn_.clear();
  // recording_ makes calls to the frame be stored instead of drawn and ends at the replay;
  // frameOpen_ holds back texture releases and lasts until closeFrame.
  frameOpen_ = recording_ = true;
  drawnAfterRecorded_ = false;
}

bool SdlRenderDevice::resizeOwnFrame(int width, int height) {
  // The surface must be the one selected, not a target texture, so that the viewport set below is
  // the frame's.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!frameSurface_.resize(width, height)) {
    logOnce("frame", "could not make the frame picture: %s", std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  SDL_RenderSetViewport(renderer_, nullptr);  // the whole of the new size
  frameWidth_ = width;
  frameHeight_ = height;
  keepBlocksForFrame(width, height);
  wholeFrameNext_ = true;
  windowWidth_ = windowHeight_ = 0;
  return true;
}

// Code that writes the frame's pixels itself is not held back by SDL's clip, so it must keep
// inside this rectangle. A clip at x 5 with width 10 becomes the edges 5 and 15, cut to the frame.
PixelRect SdlRenderDevice::ownFrameClip() const {
  PixelRect clip{0, 0, frameWidth_, frameHeight_};
  if (!SDL_RenderIsClipEnabled(renderer_)) return clip;
  SDL_Rect r{};
  SDL_RenderGetClipRect(renderer_, &r);
  return clip.intersect({r.x, r.y, r.x + r.w, r.y + r.h});
}

// Answers null unless drawing goes into the frame's own pixels at this moment: with a GPU frame,
// before the first sizing, or while a render target is selected. Callers use it as the test for
// writing pixels directly.
SDL_Surface* SdlRenderDevice::ownFrameDrawn() {
  return ownFrame_ && frameWidth_ > 0 && SDL_GetRenderTarget(renderer_) == nullptr ? frameSurface_.surface() : nullptr;
}

void SdlRenderDevice::setRenderTarget(TextureId target) {
  if (!renderer_) return;
  flushBatch();
  if (target == 0) {
    currentTarget_ = 0;
    selectTarget(frame_);
    // While recording, each call carries its own clip and the replay applies it; afterwards the
    // renderer needs the clip now.
    if (!recording_) applyClip(clip_);
    return;
  }
  auto it = textures_.find(target);
  if (it == textures_.end() || !it->second.target) {
    logOnce("badtarget" + std::to_string(target), "not a render target: %s", std::to_string(target));
    return;
  }
  if (!it->second.texture && !restore(target, it->second)) return;
  // Calls waiting to draw this target must show what it holds now.
  if (recording_) {
    // Only a call that shows this target forces the replay. It ends the recording for the rest of
    // the frame, so later calls to the frame go straight to the batch.
    const auto& calls = drawn_.calls();
    if (std::any_of(calls.begin(), calls.end(), [&](const FrameCall& c) { return c.texture == target; }))
      drawRecordedFrame();
  }
  currentTarget_ = target;
  selectTarget(it->second.texture);
  // Both marks are made before anything is drawn: changedInFrame tells the replay that calls
  // showing this target differ, and changes tells mirrorTarget that its copy is old.
  it->second.changedInFrame = frameNumber_;
  ++it->second.changes;
  // A target is cleared the first time it is selected in a frame. Selected again in the same
  // frame, it keeps what was drawn and more is added.
  if (it->second.clearedInFrame != frameNumber_) {
    clearToBlack();
    it->second.clearedInFrame = frameNumber_;
  }
  applyClip(clip_);
}

// Checks a call, then records it for the frame or sends it to the batch. An unknown texture, a
// target drawing itself or an index out of range drops the whole call with one log line, so
// nothing further on checks the indices again.
void SdlRenderDevice::drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
  if (!renderer_ || !vertices || vertexCount <= 0) return;
  if (texture != 0) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
      logOnce("unknown" + std::to_string(texture), "drawing with an unknown texture: %s", std::to_string(texture));
      return;
    }
    if (!it->second.texture) {
      if (batchTexture_ != texture) flushBatch();  // restoring may switch targets
      if (!restore(texture, it->second)) return;
    }
    if (texture == currentTarget_) {
      logOnce("self" + std::to_string(texture), "a render target cannot draw itself: %s", std::to_string(texture));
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
  if (currentTarget_ == 0 && frameOpen_) {
    // Kept for the next frame's comparison; drawn at the frame's end, unless
    // the recorded calls were drawn already.
    FrameCall& call = drawn_.add(texture, blend, clip_ ? &*clip_ : nullptr, vertices, vertexCount, indices, indexCount,
                                 frameWidth_, frameHeight_);
    // The area this call surely covers with opaque pixels; empty when that is not certain.
    call.hides = opaqueCoverOf(texture, blend, vertices, vertexCount, drawn_.indicesOf(call), call.indexCount, clip_);
    if (software_) {
      SteadyCopy copy = copyFor(texture, vertices, vertexCount, drawn_.indicesOf(call), call.indexCount);
      call.drawnFrom = copy.serial;
      if (texture != 0) {
        const Entry& entry = textures_[texture];
        // True when clipping the call does not alter the pixels that remain: it is drawn from a
        // steady copy, at its own size, or through the scratch. What SDL scales itself is sampled
        // differently under another clip, so it cannot be redrawn in part.
        call.cutsExactly =
            copy.texture || !drawnScaled(vertices, vertexCount, entry.width, entry.height) ||
            scratchCallOf(texture, vertices, vertexCount, drawn_.indicesOf(call), call.indexCount, copy, ownFrame_);
      }
    }
    if (recording_) return;
    // The frame now gets pixels outside the areas in redrawn_, so the window needs a whole copy,
    // not a partial one.
    drawnAfterRecorded_ = true;
  }
  appendToBatch(texture, blend, vertices, vertexCount, indices, indexCount);
}

// Tries the special ways before the batch: the scratch first, then a plain opaque fill. Both go
// past the batch and therefore flush it before drawing, or earlier calls would land on top of
// later ones. Whatever they decline is queued as triangles.
void SdlRenderDevice::appendToBatch(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
  SteadyCopy steady = software_ ? copyFor(texture, vertices, vertexCount, indices, indexCount) : SteadyCopy{};
  SDL_Texture* copy = steady.texture;
  SDL_Surface* ownFrame = ownFrameDrawn();
  if (std::optional<ScratchCall> call =
          scratchCallOf(texture, vertices, vertexCount, indices, indexCount, steady, ownFrame != nullptr)) {
    if (!batchIndices_.empty()) flushBatch();  // parts queued by the scratch may stay queued
    // Blending an opaque, untinted picture gives the picture's own pixels, so they are copied.
    const SDL_BlendMode mode = call->opaque && blend == BlendMode::Alpha ? SDL_BLENDMODE_NONE : sdlBlend(blend);
    if (scratch_.draw(renderer_, call->source, call->part, call->to, call->tint, mode, ownFrame)) {
      ++submissions_;
      return;
    }
    logOnce("scratch", "drawing through the scratch failed, SDL draws it: %s", SDL_GetError());
  }
  if (software_ && texture == 0 && !copy && blend == BlendMode::Alpha &&
      fillOpaqueRect(vertices, vertexCount, indices, indexCount))
    return;
  if (!batchIndices_.empty() && (texture != batchTexture_ || blend != batchBlend_ || copy != batchCopy_)) flushBatch();
  // An empty batch starts as opaque and stays so while every vertex added has alpha 255. One
  // vertex of 254 is enough to have the whole batch blended.
  if (batchIndices_.empty()) batchOpaque_ = true;
  batchTexture_ = texture;
  batchBlend_ = blend;
  batchCopy_ = copy;
  batchCopyOpaque_ = steady.opaque;
  for (int i = 0; i < vertexCount && batchOpaque_; ++i) batchOpaque_ = vertices[i].a == 255;
  Vertex onCopy[4];
  if (copy) {
    pointAtCopy(vertices, steady.holds, onCopy);
    vertices = onCopy;
  }

  // Indices are shifted past the vertices already queued: with 4 in the batch, 0, 1, 2 become 4,
  // 5, 6. A tail that makes no whole triangle is left out, so 7 indices add 6.
  const int base = int(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
  if (indices) {
    for (int i = 0; i < indexCount - indexCount % 3; ++i) batchIndices_.push_back(base + indices[i]);
  } else {  // no indices: the vertices are a list of triangles
    for (int i = 0; i < vertexCount - vertexCount % 3; ++i) batchIndices_.push_back(base + i);
  }
}

// An empty answer means only that full cover is not certain: for additive or translucent calls,
// pictures with alpha, and shapes other than an upright rectangle. It reads the first vertex
// unchecked, which drawTriangles allows by refusing calls without vertices.
PixelRect SdlRenderDevice::opaqueCoverOf(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                                         const int* indices, int indexCount,
                                         const std::optional<PixelRect>& clip) const {
  if (blend != BlendMode::Alpha || vertices[0].a != 255) return {};
  if (texture != 0) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || !it->second.opaque) return {};
  }
  std::optional<UprightQuad> quad = uprightQuadOf(vertices, vertexCount, indices, indexCount);
  if (!quad) return {};
  return coveredBy(quad->x0, quad->y0, quad->x1, quad->y1, clip ? &*clip : nullptr);
}

// False means that nothing was drawn and the caller must queue the call; true means it is done,
// before anything queued later.
bool SdlRenderDevice::fillOpaqueRect(const Vertex* v, int vertexCount, const int* indices, int indexCount) {
  std::optional<UprightQuad> quad = uprightQuadOf(v, vertexCount, indices, indexCount);
  if (!quad || v[0].a != 255) return false;
  // SDL makes every untextured rectangle a blended fill, slow per pixel;
  // an opaque one gives the same pixels filled plainly.
  flushBatch();
  SDL_FRect rect{quad->x0, quad->y0, quad->x1 - quad->x0, quad->y1 - quad->y0};
  if (SDL_Surface* frame = ownFrameDrawn()) {
    // Filled here, the pixels SDL would fill: a dialog's rounded panel is
    // hundreds of rows, and each SDL call costs more than its pixels.
    const PixelRect r = blitPixelsOf(quad->x0, quad->y0, quad->x1, quad->y1).intersect(ownFrameClip());
    // SDL may still hold commands for these pixels. They must run first, or they would be painted
    // over this fill.
    SDL_RenderFlush(renderer_);
    // Packed as ARGB8888: red 255, green 128, blue 0 give 0xFFFF8000.
    const Uint32 colour = 0xFF000000u | Uint32(v[0].r) << 16 | Uint32(v[0].g) << 8 | v[0].b;
    for (int row = r.y0; row < r.y1; ++row) std::fill(pixelRow(frame, row) + r.x0, pixelRow(frame, row) + r.x1, colour);
    ++submissions_;
    return true;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, v[0].r, v[0].g, v[0].b, 255);
  if (SDL_RenderFillRectF(renderer_, &rect) != 0) logOnce("fill", "filling failed: %s", SDL_GetError());
  ++submissions_;
  return true;
}

// Looks for a ready-made picture of exactly this call, then for a plainer one that still needs its
// colour applied. Answers an empty copy when there is neither, and the call is then drawn from its
// own texture.
SteadyCopy SdlRenderDevice::copyFor(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
  if (texture == 0 && ownFrameDrawn()) return {};  // fills onto the frame's own pixels are blended here, faster
  const Entry* entry = nullptr;
  if (texture != 0) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || !it->second.texture) return {};
    entry = &it->second;
  }
  std::optional<CopyKey> key =
      copyKeyOf(vertices, vertexCount, indices, indexCount, entry ? entry->width : 0, entry ? entry->height : 0);
  if (!key) return {};
  // Asked for whether drawn or not: a frame drawn only where it changed may
  // draw a picture first in a later frame, and finds its copy made.
  SDL_Texture* picture = entry ? entry->texture : nullptr;
  const bool smooth = entry && entry->opaque;
  // A translucent fill is drawn faded from its opaque copy: SDL blends a
  // picture with no alpha channel faster than one that has it.
  SteadyCopy copy = key->fill() ? SteadyCopy{} : copies_.ask(renderer_, texture, picture, *key, smooth);
  // A found copy ends the search. A fill skipped the first question above, so it always comes to
  // the plainer key, if it has one.
  std::optional<CopyKey> plain = copy.texture ? std::nullopt : plainKeyOf(*key);
  if (!plain) return copy;
  copy = copies_.ask(renderer_, texture, picture, *plain, smooth);
  // Tells pointAtCopy and scratchCallOf what the copy already contains, so that colour is neither
  // lost nor applied twice.
  copy.holds = key->fill() ? CopyHolds::Colour : CopyHolds::Nothing;
  return copy;
}

// Decides whether the scratch draws a call, and from which pixels; no value leaves the call to the
// other ways. It is asked while recording, to learn whether the call can be cut, again while
// drawing, and when parts are made ahead. The same call with the same copy must get the same
// answer each time.
std::optional<SdlRenderDevice::ScratchCall> SdlRenderDevice::scratchCallOf(TextureId texture, const Vertex* vertices,
                                                                           int vertexCount, const int* indices,
                                                                           int indexCount, const SteadyCopy& copy,
                                                                           bool ontoOwnFrame) {
  if (!software_ || texture == 0) return std::nullopt;
  auto it = textures_.find(texture);
  if (it == textures_.end() || !it->second.texture) return std::nullopt;
  const Entry& entry = it->second;
  std::optional<CopyKey> key = blitKeyOf(vertices, vertexCount, indices, indexCount, entry.width, entry.height);
  if (!key) return std::nullopt;  // not a blit
  // A plain part SDL blends fast, and copies if opaque; ours blends faster.
  if (key->plain() && (!ontoOwnFrame || entry.opaque)) return std::nullopt;
  std::optional<UprightQuad> quad = uprightQuadOf(vertices, vertexCount, indices, indexCount);
  // The quad is read without a check: a shape that blitKeyOf accepted is relied on to be an
  // upright one.
  if (quad->x1 - quad->x0 < 1 || quad->y1 - quad->y0 < 1) return std::nullopt;  // SDL draws nothing
  ScratchCall call{entry.texture, key->source, sdlRect(blitPixelsOf(quad->x0, quad->y0, quad->x1, quad->y1)),
                   key->tint};
  if (copy.texture) {
    // An opaque copy SDL copies, or blends faded fast. One that holds the
    // tint it blends plainly: only ours is faster.
    if (!copy.readable || copy.opaque) return std::nullopt;
    if (copy.holds == CopyHolds::Tint) {
      if (!ontoOwnFrame) return std::nullopt;
      // The tint is already in the copy's pixels, and applying it again would darken them. White
      // leaves them as they are.
      call.tint = {255, 255, 255, 255};
    } else if (copy.holds != CopyHolds::Nothing) {
      return std::nullopt;
    }
    call.source = copy.texture;
    // The copy has the size it is drawn at, so all of it is the part and nothing is scaled.
    call.part = {0, 0, key->width, key->height};
    return call;
  }
  if (!readable(entry.texture)) return std::nullopt;
  const bool scaled = key->source.w != key->width || key->source.h != key->height;
  // Opaque here means that a plain copy is enough: the picture has no transparent pixel and the
  // tint changes nothing.
  call.opaque = entry.opaque && untinted(key->tint);
  // SDL scales an opaque picture drawn plainly straight into the frame,
  // with no temporary picture: only a large one is scaled faster here.
  constexpr int64_t kLargePixels = int64_t{256} * 1024;
  // The limit is 262,144 pixels. An opaque picture drawn at 500 by 500 is 250,000 and stays with
  // SDL; at 512 by 512 it reaches the limit and is drawn here.
  if (call.opaque && int64_t(key->width) * key->height < kLargePixels) return std::nullopt;
  if (scaled && int64_t(key->width) * key->height > ScratchDraw::kMaxScaledPixels) return std::nullopt;
  return call;
}

void SdlRenderDevice::setClipRect(const Rect* pixels) {
  if (!renderer_) return;
  flushBatch();  // what was queued before belongs to the old clip
  if (!pixels) {
    clip_.reset();
  } else {
    // Whole pixels that the rectangle touches.
    int x0 = int(std::floor(pixels->minX())), y0 = int(std::floor(pixels->minY()));
    // With edges at 10.2 and 20.1, floor and ceil give 10 and 21, so pixels touched only in part
    // are inside.
    int x1 = int(std::ceil(pixels->maxX())), y1 = int(std::ceil(pixels->maxY()));
    // A rectangle with its edges reversed becomes an empty one instead of getting a negative size.
    clip_ = PixelRect{x0, y0, std::max(x0, x1), std::max(y0, y1)};
  }
  // While the frame is recorded the clip is only remembered, and drawTriangles stores it with each
  // call. A render target is drawn at once and needs it now.
  if (!(recording_ && currentTarget_ == 0)) applyClip(clip_);
}

void SdlRenderDevice::applyClip(const std::optional<PixelRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r = sdlRect(*clip);
  SDL_RenderSetClipRect(renderer_, &r);
}

// Sends what is queued in the order it came: the scratch's parts, then the batch in a single
// submission. It must run before anything that alters the target or the clip, or that destroys a
// texture in the batch.
void SdlRenderDevice::flushBatch() {
  scratch_.blendQueued();  // they came before the batch
  if (batchIndices_.empty()) {
    batchVertices_.clear();
    return;
  }
  SDL_Texture* texture = nullptr;
  Entry* entry = nullptr;
  int textureWidth = 0, textureHeight = 0;
  if (batchTexture_ != 0) {
    auto it = textures_.find(batchTexture_);
    if (it != textures_.end()) {
      entry = &it->second;
      texture = entry->texture;
      textureWidth = entry->width;
      textureHeight = entry->height;
    }
  }
  // A batch whose texture is gone is not drawn, yet it is emptied below like any other.
  if (batchTexture_ == 0 || texture) {
    // Opaque pixels drawn fully opaque: blending would give the same, slower.
    const bool opaquePixels = batchCopy_ ? batchCopyOpaque_ : !entry || entry->opaque;  // no entry: a fill
    // All three are needed: opaque pixels, opaque vertices and alpha blending. Additive drawing
    // changes what lies beneath even when its pixels are opaque.
    bool copy = opaquePixels && batchOpaque_ && batchBlend_ == BlendMode::Alpha;
    if (batchCopy_) {
      texture = batchCopy_;
      // The vertices point into the copy by now, so the size must be the copy's and not that of
      // the picture it was made from.
      SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    } else if (drawBatchOnOwnFrame(entry)) {
      batchVertices_.clear();
      batchIndices_.clear();
      ++submissions_;
      return;
    }
    if (software_)
      prepareSoftwareGeometry(batchVertices_, batchIndices_, spareIndices_, textureWidth, textureHeight, batchBlend_);
    if (texture)
      SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : sdlBlend(batchBlend_));
    else
      SDL_SetRenderDrawBlendMode(renderer_, copy ? SDL_BLENDMODE_NONE : sdlBlend(batchBlend_));
    const Vertex* v = batchVertices_.data();
    int result =
        SDL_RenderGeometryRaw(renderer_, texture, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->r),
                              sizeof(Vertex), texture ? &v->u : nullptr, sizeof(Vertex), int(batchVertices_.size()),
                              batchIndices_.data(), int(batchIndices_.size()), sizeof(int));
    if (result != 0) logOnce("geometry", "drawing failed: %s", SDL_GetError());
    ++submissions_;
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

// Draws two kinds of batch straight into the frame's pixels: fills whose triangles each have a
// single colour, and render targets shown opaque and untinted. Every check comes before the first
// pixel is written, so after false the caller can still hand the whole batch to SDL.
bool SdlRenderDevice::drawBatchOnOwnFrame(Entry* entry) {
  SDL_Surface* frame = ownFrameDrawn();
  if (!frame || batchBlend_ != BlendMode::Alpha) return false;
  constexpr float kFar = 1 << 20;  // pixels: past this a mesh is none of ours
  // Written as a negated "less than" so that a coordinate that is not a number is refused as well.
  for (const Vertex& v : batchVertices_)
    if (!(std::fabs(v.x) < kFar && std::fabs(v.y) < kFar)) return false;
  const Vertex* v = batchVertices_.data();
  const int* indices = batchIndices_.data();
  const int count = int(batchIndices_.size());
  const PixelRect clip = ownFrameClip();
  if (!entry) {  // fills: each triangle of one colour
    for (int t = 0; t + 2 < count; t += 3) {
      const Vertex &a = v[indices[t]], &b = v[indices[t + 1]], &c = v[indices[t + 2]];
      // Compares r, g, b and a in one go; a triangle shaded between its corners is left to SDL.
      if (std::memcmp(&a.r, &b.r, 4) != 0 || std::memcmp(&a.r, &c.r, 4) != 0) return false;
    }
    // Commands SDL still holds belong beneath these triangles and must reach the pixels first.
    SDL_RenderFlush(renderer_);
    blendColouredTriangles(frame, clip, v, indices, count);
    return true;
  }
  // A render target's picture (a page turning), copied as it is.
  if (!entry->target || !batchOpaque_) return false;
  // The bitwise and is 255 only if all three are: 255, 254, 255 give 254. Alpha is covered by
  // batchOpaque_.
  for (const Vertex& vertex : batchVertices_)
    if ((vertex.r & vertex.g & vertex.b) != 255) return false;
  if (!mirrorTarget(*entry)) return false;
  LockedPixels pixels(entry->mirror);
  if (!pixels.surface()) return false;
  SDL_RenderFlush(renderer_);
  copyTexturedTriangles(frame, clip, v, indices, count, pixels.surface());
  return true;
}

// Keeps a copy of a target's pixels in a streaming texture that can be locked and read. The change
// count stored with it means that a target shown for many frames but drawn once is read back once.
// After a failed read the count stays old, and the next call tries again.
bool SdlRenderDevice::mirrorTarget(Entry& entry) {
  if (entry.mirror && entry.mirroredChanges == entry.changes) return true;
  if (!entry.mirror)
    entry.mirror = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, entry.width, entry.height);
  if (!entry.mirror) return false;
  bool read = false;
  {
    LockedPixels into(entry.mirror);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (into.surface() && SDL_SetRenderTarget(renderer_, entry.texture) == 0)
      read = SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, into.surface()->pixels, into.surface()->pitch) == 0;
    // The caller is in the middle of drawing the frame, so the earlier target comes back whether
    // or not the read worked.
    SDL_SetRenderTarget(renderer_, previous);  // its clip comes back with it
  }
  if (read) entry.mirroredChanges = entry.changes;
  return read;
}

void SdlRenderDevice::endFrame() {
  if (!renderer_ || !haveFrame()) return;
  closeFrame();
  currentTarget_ = 0;
  if (window_) {
    copyFrameToWindow();
    // present() shows a frame only while this is set and clears it, so each composed frame is
    // shown once.
    composed_ = true;
  } else {
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderFlush(renderer_);  // do the queued work now, not at the next read
  }
  // Done last, when the frame's own work is over.
  makeTexturesAhead();
}

void SdlRenderDevice::closeFrame() {
  drawRecordedFrame();
  flushBatch();
  // Must be false before the loop below, or releaseTexture would put each id aside again instead
  // of freeing it.
  frameOpen_ = false;
  std::vector<TextureId> gone;
  gone.swap(releaseAtFrameEnd_);
  for (TextureId id : gone) releaseTexture(id);
}

// Replays the recorded calls where the frame changed. It runs at the frame's end, or earlier when
// a target that calls still wait to show is about to change, or when the frame's pixels are
// wanted. After the first run in a frame it does nothing.
void SdlRenderDevice::drawRecordedFrame() {
  if (!recording_) return;
  // Cleared before the replay, so that clips and targets set from here on reach the renderer
  // directly.
  recording_ = false;
  flushBatch();
  selectTarget(frame_);
  for (FrameCall& call : drawn_.calls()) {
    auto it = call.texture ? textures_.find(call.texture) : textures_.end();
    // A call can be identical to last frame's and still look different, because the target it
    // shows was drawn again. Comparing vertices alone would miss that.
    call.sourceChanged = it != textures_.end() && it->second.changedInFrame == frameNumber_;
  }
  const PixelRect whole{0, 0, frameWidth_, frameHeight_};
  if (redrawWhole_ || wholeFrameNext_)
    redrawn_ = {whole};
  else
    redrawn_ = findDamage(previous_, drawn_, frameWidth_, frameHeight_);
  if (wholeFrameNext_) base_.drop();  // a new size, or pixels lost
  wholeFrameNext_ = false;
  drawWithBase(whole);
  // The replay selected the frame. If a render target was chosen meanwhile, drawing must go on
  // there.
  if (currentTarget_ != 0) {
    auto it = textures_.find(currentTarget_);
    if (it != textures_.end() && it->second.texture) selectTarget(it->second.texture);
  }
  applyClip(clip_);  // for whatever is drawn after
}

// The base is a saved picture of the frame's first calls. If it holds 10 of 12 calls, each changed
// area is copied from it and only calls 10 and 11 are drawn on top. Without a usable base the
// areas are drawn from black, and a new base may be taken on the way.
void SdlRenderDevice::drawWithBase(const PixelRect& whole) {
  const size_t count = drawn_.calls().size();
  SDL_Surface* own = ownFrame_ && !redrawWhole_ ? frameSurface_.surface() : nullptr;
  const size_t held = own ? base_.heldOf(drawn_) : 0;
  if (held) {
    drawAreas(held, count, Under::Base);
    return;
  }
  base_.forget();
  // A base is taken from a frame drawn whole, when its first calls were the
  // same for two frames running and cover at least a frame's pixels.
  const size_t lead = own ? leadingSameCalls(previous_, drawn_) : 0;
  // The lead must equal the last frame's: 8 and then 8 again is steady, 8 and then 5 starts over
  // with 5.
  const bool steady = lead > 0 && lead == lastLead_;
  lastLead_ = lead;
  int64_t covered = 0;
  // Adds up the bounds, so overlapping calls count more than once. It measures how much drawing a
  // base would save, not whether every pixel is covered: an 800 by 600 frame needs 480,000.
  for (size_t i = 0; steady && i < lead; ++i) covered += drawn_.calls()[i].bounds.area();
  if (steady && lead < count && redrawn_.size() == 1 && redrawn_[0] == whole && covered >= whole.area()) {
    makeScratchAhead(0, count);
    // The first calls are drawn alone and flushed, so that the surface holds exactly them when the
    // base is taken. The rest then go on top with nothing cleared in between.
    drawCallsWithin(whole, 0, lead, Under::Black);
    SDL_RenderFlush(renderer_);
    base_.take(own, drawn_, lead);
    drawCallsWithin(whole, lead, count, Under::AsIs);
    scratch_.forgetAhead();
    return;
  }
  drawAreas(0, count, Under::Black);
}

void SdlRenderDevice::drawAreas(size_t first, size_t end, Under under) {
  makeScratchAhead(first, end);  // once for every area: a part is made whole, wherever it shows
  for (const PixelRect& area : redrawn_) drawCallsWithin(area, first, end, under);
  scratch_.forgetAhead();
}

// Draws the calls from first up to but not including end inside one area, in the order they were
// recorded. The area is first made black, filled from the base, or left as it is when the earlier
// calls were only just drawn there.
void SdlRenderDevice::drawCallsWithin(const PixelRect& area, size_t first, size_t end, Under under) {
  SDL_Rect r = sdlRect(area);
  SDL_RenderSetClipRect(renderer_, &r);
  if (under == Under::Black) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &r);
  } else if (under == Under::Base) {
    // The base is copied by writing pixels directly, so SDL's pending commands must be finished.
    SDL_RenderFlush(renderer_);
    base_.copyOnto(frameSurface_.surface(), area);
  }
  PixelRect applied = area;
  for (size_t i = first; i < end; ++i) {
    const FrameCall& call = drawn_.calls()[i];
    if (!call.bounds.intersects(area)) continue;
    // A call clipped to x 50 to 200 in an area of 0 to 100 is drawn from 50 to 100.
    PixelRect clip = call.clipped ? call.clip.intersect(area) : area;
    if (clip.empty()) continue;
    // The batch is broken only when the clip really differs, so neighbouring calls under the same
    // clip still go out together.
    if (!(clip == applied)) {
      flushBatch();
      applied = clip;
      applyClip(applied);
    }
    appendToBatch(call.texture, call.blend, drawn_.verticesOf(call), call.vertexCount, drawn_.indicesOf(call),
                  call.indexCount);
  }
  flushBatch();  // and the parts queued by the scratch with it
}

// Gathers the parts the coming replay will need and gives them to the scratch in one go. It finds
// them by asking copyFor and scratchCallOf as appendToBatch will; a different question here would
// prepare parts that nobody uses.
void SdlRenderDevice::makeScratchAhead(size_t first, size_t end) {
  if (!makeAhead_ || !ownFrameDrawn()) return;
  auto drawnAgain = [&](const PixelRect& bounds) {
    return std::any_of(redrawn_.begin(), redrawn_.end(), [&](const PixelRect& r) { return r.intersects(bounds); });
  };
  std::vector<ScratchPart> parts;
  for (size_t i = first; i < end; ++i) {
    const FrameCall& call = drawn_.calls()[i];
    if (call.texture == 0 || !drawnAgain(call.bounds)) continue;
    const Vertex* v = drawn_.verticesOf(call);
    const int* indices = drawn_.indicesOf(call);
    SteadyCopy steady = copyFor(call.texture, v, call.vertexCount, indices, call.indexCount);
    std::optional<ScratchCall> c =
        scratchCallOf(call.texture, v, call.vertexCount, indices, call.indexCount, steady, true);
    if (!c) continue;
    const bool scaled = c->part.w != c->to.w || c->part.h != c->to.h;
    // A part at its own size and without a tint is drawn from its source as it is, so there is
    // nothing to make ahead.
    if (scaled || !untinted(c->tint)) parts.push_back({c->source, c->part, c->to.w, c->to.h, c->tint});
  }
  // Worth the threads only for many of them.
  constexpr size_t kFewestAhead = 8;
  if (parts.size() >= kFewestAhead) scratch_.makeAhead(parts);
}

void SdlRenderDevice::copyFrameToWindow() {
  if (ownFrame_) {
    copyOwnFrameToWindow();
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // A software window keeps its pixels between frames: only what was drawn
  // again is copied. A GPU's back buffer holds nothing after a present.
  bool partial = software_ && !drawnAfterRecorded_ && width == frameWidth_ && height == frameHeight_ &&
                 width == windowWidth_ && height == windowHeight_;
  // The frame and the window have the same size here, so one rectangle serves as source and
  // destination.
  if (partial) {
    for (const PixelRect& area : redrawn_) {
      SDL_Rect r = sdlRect(area);
      SDL_RenderCopy(renderer_, frame_, &r, &r);
    }
    return;
  }
  clearToBlack();  // the letterbox bars
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  // The next frame may copy in part only if the window still has this size. Other methods set it
  // to 0 to force a whole copy.
  windowWidth_ = width;
  windowHeight_ = height;
}

namespace {

// A part of the frame onto the same place of the window's pixels: row by
// row where the window keeps the same 32-bit pixels (its alpha unused),
// else converted by SDL.
void copyOntoWindow(SDL_Surface* frame, SDL_Rect part, SDL_Surface* window) {
  const SDL_PixelFormat* f = window->format;
  if (!SDL_MUSTLOCK(window) && f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u &&
      f->Bmask == 0xFFu) {
    copyPixels(frame, part, window, {part.x, part.y});
    return;
  }
  // SDL writes the clipped rectangle back into its destination argument, so that gets a variable
  // of its own.
  SDL_Rect to = part;
  SDL_BlitSurface(frame, &part, window, &to);
}

}  // namespace

// Brings the window's surface up to date and lists the touched rectangles in shown_. Nothing is
// visible until present() passes that list to SDL.
void SdlRenderDevice::copyOwnFrameToWindow() {
  SDL_SetRenderTarget(renderer_, nullptr);
  // The pixels are read directly below, so the drawing commands must have reached them.
  SDL_RenderFlush(renderer_);
  shown_.clear();
  SDL_Surface* window = SDL_GetWindowSurface(windowHandle_);
  if (!window) {
    logOnce("windowsurface", "the window has no pixels to show the frame on: %s", SDL_GetError());
    return;
  }
  SDL_Surface* frame = frameSurface_.surface();
  // The window's surface keeps its pixels between frames, unless it was
  // made again (a resize) or uncovered: then all of it is shown.
  const bool partial = !drawnAfterRecorded_ && !exposed_ && window == shownOn_ && window->w == frameWidth_ &&
                       window->h == frameHeight_ && window->w == windowWidth_ && window->h == windowHeight_;
  // Cleared only once there is a surface to copy to: both ways below then bring it up to date.
  // After the early return above, the request for a whole copy still stands.
  exposed_ = false;
  if (partial) {
    for (const PixelRect& area : redrawn_) {
      SDL_Rect from = sdlRect(area);
      copyOntoWindow(frame, from, window);
      shown_.push_back(from);
    }
    return;
  }
  if (window->w == frameWidth_ && window->h == frameHeight_) {
    copyOntoWindow(frame, {0, 0, frameWidth_, frameHeight_}, window);
  } else {  // letterboxed
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    // The smaller scale fits both ways. A 1024 by 768 frame in a 1920 by 1080 window has scales
    // 1.875 and 1.40625; the second gives a box of 1440 by 1080 at x 240.
    const double scale = std::min(double(window->w) / frameWidth_, double(window->h) / frameHeight_);
    const int w = std::max(1, int(frameWidth_ * scale)), h = std::max(1, int(frameHeight_ * scale));
    SDL_Rect box{(window->w - w) / 2, (window->h - h) / 2, w, h};
    SDL_BlitScaled(frame, nullptr, window, &box);
  }
  shown_.push_back({0, 0, window->w, window->h});
  shownOn_ = window;
  windowWidth_ = window->w;
  windowHeight_ = window->h;
}

// Areas of 100 by 100 and 200 by 50 in an 800 by 600 frame are 20,000 of 480,000 pixels, about
// 0.04. A frame without a size gives 0 instead of a division by zero.
double SdlRenderDevice::lastRedrawnShare() const {
  int64_t pixels = 0;
  for (const PixelRect& area : redrawn_) pixels += area.area();
  int64_t frame = int64_t(frameWidth_) * frameHeight_;
  return frame > 0 ? double(pixels) / double(frame) : 0;
}

bool SdlRenderDevice::present() {
  if (!renderer_ || !composed_) return false;
  if (ownFrame_) {
    if (!shown_.empty() && SDL_UpdateWindowSurfaceRects(windowHandle_, shown_.data(), int(shown_.size())) != 0)
      logOnce("showframe", "the frame could not be shown: %s", SDL_GetError());
    shown_.clear();
  } else {
    SDL_RenderPresent(renderer_);
  }
  composed_ = false;
  return true;
}

// The caller frees the surface. Called in the middle of a frame, it draws the recorded calls
// first, so the picture shows everything up to this point and later calls are drawn directly.
SDL_Surface* SdlRenderDevice::copyFramePixels() {
  if (!renderer_ || !haveFrame()) return nullptr;
  drawRecordedFrame();
  flushBatch();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, frameHeight_, 32, kPixelFormat);
  if (pixels && SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, pixels->pixels, pixels->pitch) != 0) {
    engine::log("could not read the frame: %s", SDL_GetError());
    SDL_FreeSurface(pixels);
    pixels = nullptr;
  }
  SDL_SetRenderTarget(renderer_, previous);
  // The frame is opaque; SDL's fast blender leaves a level or two off the
  // alpha of soft edges, which a screenshot must not show as transparency.
  if (pixels)
    for (int y = 0; y < pixels->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + std::ptrdiff_t(y) * pixels->pitch);
      // Only alpha is raised: 0xFD102030 becomes 0xFF102030.
      for (int x = 0; x < pixels->w; ++x) row[x] |= 0xFF000000u;
    }
  return pixels;
}

bool SdlRenderDevice::saveFrame(const std::string& path) {
  SDL_Surface* pixels = copyFramePixels();
  if (!pixels) {
    engine::log("no frame to save: %s", path.c_str());
    return false;
  }
  std::string why;
  bool ok = savePngFile(pixels, path, &why);
  if (!ok) engine::log("could not save picture %s: %s", path.c_str(), why.c_str());
  SDL_FreeSurface(pixels);
  return ok;
}

std::unique_ptr<SdlRenderDevice> makeOffscreenRenderDevice() {
  auto device = std::make_unique<SdlRenderDevice>();
  device->openOffscreen();  // on failure it stays unopened: draws nothing, never crashes
  return device;
}

}  // namespace engine::sdl
