/*
 * Turns a recorded list of draw calls into runs once, in the constructor, so that draw() can
 * replay them any number of times without decoding or regrouping. Triangle calls join the current
 * run while texture and blend mode stay the same; a clip change sits in the list as a run of its
 * own, which keeps it in order with the triangles around it. Runs only borrow their textures,
 * which the picture table owns. The result lands in a surface in memory, which differingPixels can
 * compare with another frame.
 */
#include "bench/raw_replay.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

namespace bench {
namespace {

// A format without an alpha mask counts as opaque at once, so the 32-bit reads below serve formats
// that carry alpha.
bool everyAlphaOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) return false;
  }
  return true;
}

// Exact comparison is meant: a quad turned even slightly fails and keeps its own indices. Mirrored
// quads pass, since only the alignment of the corners is tested.
bool uprightQuad(const engine::Vertex* v) {
  // Corners as the engine gives them: top left, top right, bottom right, bottom left.
  return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x;
}

SDL_Vertex sdlVertex(const engine::Vertex& v) { return {{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}}; }

}  // namespace

// Gives an empty Picture when decoding or rendering fails. The constructor stores that result too,
// so a broken source is tried once and its calls are skipped.
RawReplay::Picture RawReplay::picture(engine::TextureId id, const TextureSource& source) {
  SDL_Surface* decoded = nullptr;
  if (!source.path.empty()) {
    decoded = IMG_Load(source.path.c_str());
  } else {
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font = TTF_OpenFont(source.text.fontPath.c_str(), source.text.pointSize);
    if (font) {
      // Rendered in white so that the vertex colours alone decide the text's colour. A negative
      // line width becomes 0, as the unsigned cast would otherwise make it a huge one.
      decoded = TTF_RenderUTF8_Blended_Wrapped(font, source.text.text.c_str(), {255, 255, 255, 255},
                                               Uint32(std::max(0, source.text.lineWidth)));
      TTF_CloseFont(font);
    }
  }
  if (!decoded) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  Picture p;
  // Asked of the surface as decoded, before its conversion to a format that has an alpha channel
  // in any case.
  p.opaque = everyAlphaOpaque(decoded);
  p.texture = SDL_CreateTextureFromSurface(renderer_, argb);
  SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(decoded);
  return p;
}

RawReplay::RawReplay(const std::vector<DrawCall>& calls,
                     const std::unordered_map<engine::TextureId, TextureSource>& sources, int width, int height) {
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = SDL_CreateSoftwareRenderer(frame_);
  Run* run = nullptr;
  for (const DrawCall& call : calls) {
    if (call.kind == DrawCall::Target) continue;  // screens at rest draw no targets
    if (call.kind != DrawCall::Triangles) {
      runs_.push_back({});
      run = &runs_.back();
      run->clip = call.kind == DrawCall::Clip;
      run->unclip = !run->clip;
      int x0 = int(std::floor(call.clip.minX())), y0 = int(std::floor(call.clip.minY()));
      int x1 = int(std::ceil(call.clip.maxX())), y1 = int(std::ceil(call.clip.maxY()));
      // Rounded outwards so that partly covered pixels stay inside: an x range of 10.3 to 20.2
      // becomes 10 to 21, a width of 11. An inverted range gives width 0.
      run->clipRect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
      continue;
    }
    Picture p;
    if (call.texture) {
      auto it = pictures_.find(call.texture);
      if (it == pictures_.end()) {
        auto source = sources.find(call.texture);
        if (source == sources.end()) continue;
        it = pictures_.emplace(call.texture, picture(call.texture, source->second)).first;
      }
      p = it->second;
      // A null texture here means a failed picture; going on would draw its triangles untextured.
      // Calls with no texture id skip this block and are drawn in plain vertex colours.
      if (!p.texture) continue;
    }
    bool opaqueVertices = true;
    for (const engine::Vertex& v : call.vertices) opaqueVertices = opaqueVertices && v.a == 255;
    // Copying without blending needs both an opaque picture and full alpha at each vertex; a
    // single vertex at 254 brings blending back. Untextured triangles are blended even when
    // opaque.
    SDL_BlendMode blend = call.blend == engine::BlendMode::Additive   ? SDL_BLENDMODE_ADD
                          : (p.texture && p.opaque && opaqueVertices) ? SDL_BLENDMODE_NONE
                                                                      : SDL_BLENDMODE_BLEND;
    // A clip or unclip run never takes triangles, so the first ones after it start a new run.
    // `run` is fetched again after each push_back, which may move the runs.
    if (!run || run->texture != p.texture || run->blend != blend || run->clip || run->unclip) {
      runs_.push_back({});
      run = &runs_.back();
      run->texture = p.texture;
      run->blend = blend;
    }
    // Indices count from the call's own first vertex, so they are shifted by what the run already
    // holds: a second quad gets 4, 5, 6, 4, 6, 7.
    int base = int(run->vertices.size());
    for (const engine::Vertex& v : call.vertices) run->vertices.push_back(sdlVertex(v));
    if (call.vertices.size() == 4 && call.indices.size() == 6 && uprightQuad(call.vertices.data())) {
      static constexpr int kCopied[6] = {0, 1, 2, 0, 2, 3};  // top-left/bottom-right diagonal: a copy
      for (int i : kCopied) run->indices.push_back(base + i);
    } else {
      for (int i : call.indices) run->indices.push_back(base + i);
    }
  }
}

// Textures go before the renderer they belong to, and the surface last, because the renderer draws
// into it.
RawReplay::~RawReplay() {
  for (auto& [id, p] : pictures_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(frame_);
}

void RawReplay::draw() {
  submissions_ = 0;
  // The clip left by the end of the previous draw would otherwise still apply to this one.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const Run& run : runs_) {
    if (run.clip) SDL_RenderSetClipRect(renderer_, &run.clipRect);
    if (run.unclip) SDL_RenderSetClipRect(renderer_, nullptr);
    if (run.indices.empty()) continue;
    // The blend mode is state of the texture, not of the submission, and one texture may occur in
    // runs of different modes, so it is set before each run.
    if (run.texture)
      SDL_SetTextureBlendMode(run.texture, run.blend);
    else
      SDL_SetRenderDrawBlendMode(renderer_, run.blend);
    SDL_RenderGeometry(renderer_, run.texture, run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                       int(run.indices.size()));
    ++submissions_;
  }
  // SDL may queue commands; flushing puts the pixels into the surface before the caller reads them
  // or stops its clock.
  SDL_RenderFlush(renderer_);
}

// Returns -1 when a picture is null or the sizes differ. With a tolerance of 2, a channel that is
// 2 levels off passes and one 3 off counts.
long differingPixels(const SDL_Surface* a, const SDL_Surface* b, int tolerance) {
  if (!a || !b || a->w != b->w || a->h != b->h) return -1;
  long differing = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
    const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x)
      for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((ra[x] >> shift) & 255) - int((rb[x] >> shift) & 255)) > tolerance) {
          ++differing;
          break;
        }
  }
  return differing;
}

}  // namespace bench
