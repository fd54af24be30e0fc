#pragma once
// What SDL's software renderer draws slowly every frame, drawn once into a
// picture that it then blends fast.
//
// SDL blends an upright picture drawn at its own size, untinted, with a fast
// blitter. Anything else goes through slow ones:
// - a part of a texture (the whole picture, or one frame of a sheet) drawn at
//   another size is scaled into a fresh temporary picture every time;
// - a part drawn tinted or faded takes the generic per-pixel blender;
// - a translucent fill (a veil over the screen) takes a per-pixel blender
//   slower still.
// A call drawn the same way two frames running gets a copy that holds what
// it draws (made by SDL itself, so it gives the same pixels, to a level or
// two), which is blended as a plain picture from then on.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace engine::sdl {

// What a copy holds: a part of a texture (in texels, as SDL takes it), or
// none for a fill; the whole pixels it is drawn at; its tint (colour and
// alpha, or the fill's colour).
struct CopyKey {
  SDL_Rect source{};
  int width = 0, height = 0;
  SDL_Color tint{255, 255, 255, 255};
  bool operator==(const CopyKey& o) const {
    return source.x == o.source.x && source.y == o.source.y && source.w == o.source.w && source.h == o.source.h &&
           width == o.width && height == o.height && tint.r == o.tint.r && tint.g == o.tint.g && tint.b == o.tint.b &&
           tint.a == o.tint.a;
  }
  bool fill() const { return source.w == 0; }
  bool plain() const;  // a part drawn untinted at its own size
};

// One upright rectangle in one colour: its edges in frame pixels, and the
// texture coordinates at them.
struct UprightQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};
std::optional<UprightQuad> uprightQuadOf(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);

// The key of any upright quad of one colour showing an upright part of the
// texture, or filling with a translucent colour: what copyKeyOf gives, and
// parts drawn plain at their own size too.
std::optional<CopyKey> blitKeyOf(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                 int textureWidth, int textureHeight);
// The key of a call that SDL draws slowly: one upright quad of one colour
// showing an upright part of a `textureWidth` x `textureHeight` texture
// scaled or tinted, or (a texture of no size) filling with a translucent
// colour. None for anything else: a turned or mirrored quad, a mesh, a part
// drawn plain at its own size, an opaque fill.
std::optional<CopyKey> copyKeyOf(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                 int textureWidth, int textureHeight);

// What of a call's tint its copy holds: all of it; the colour only (a
// fill's plain copy, drawn faded); none (a part's plain copy, drawn tinted).
enum class CopyHolds { Tint, Colour, Nothing };

// The quad's vertices drawing the whole copy, in white and opaque as far as
// the copy holds the tint.
void pointAtCopy(const Vertex* vertices, CopyHolds holds, Vertex* out);

// The key of the plain copy of a tinted part drawn scaled, at the same
// size, which is then drawn tinted (a part that fades changes its tint every
// frame, and still needs no scaling); or of a translucent fill's opaque
// copy, which is then drawn faded (a fading veil). None for anything else.
std::optional<CopyKey> plainKeyOf(const CopyKey& key);

// A copy made, and its number: no two copies ever have the same.
struct SteadyCopy {
  SDL_Texture* texture = nullptr;
  uint64_t serial = 0;
  CopyHolds holds = CopyHolds::Tint;
  bool opaque = false;    // no alpha channel: drawn unfaded, it is copied, not blended
  bool readable = false;  // a streaming texture (scratch_draw.h): a plain copy, to be drawn tinted from
};

class SteadyCopies {
 public:
  SteadyCopies() = default;
  SteadyCopies(const SteadyCopies&) = delete;
  SteadyCopies& operator=(const SteadyCopies&) = delete;
  ~SteadyCopies() { dropAll(); }

  // `budgetPixels` of new copies may be made in the frame (at least one),
  // and `keptPixels` of copies kept in all.
  void beginFrame(uint64_t frame, int64_t budgetPixels, int64_t keptPixels);
  // The copy of `key` (of texture `id`, 0 for fills), noting that it was
  // asked for in this frame; made now when it was asked for in the frame
  // before too and the budgets allow. None (a null texture) while there is none.
  // `smooth`: the picture is opaque, and SDL scales it smoothly where it
  // copies it; a picture it blends it scales to the nearest texel, and so
  // does its copy (many times faster to make). An opaque copy (of an opaque
  // picture or a fill, not faded) has no alpha channel: SDL blends such a
  // picture drawn faded with a fast blender, and others with a slow one.
  SteadyCopy ask(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture, const CopyKey& key, bool smooth);
  // Copies not asked for in this many frames go.
  void dropUnused(uint64_t keepFrames);
  void dropTexture(TextureId id);
  void dropAll();  // a lost device, or targets whose pictures are gone
  size_t madeCount() const;

 private:
  struct Copy {
    CopyKey key;
    SteadyCopy made;
    uint64_t askedSince = 0, askedIn = 0;
  };
  SDL_Texture* make(SDL_Renderer* renderer, SDL_Texture* picture, const CopyKey& key, bool smooth);
  // Frees the copies asked for longest ago, not in use, until
  // `pixels` more fit in the budget of kept pixels; false if they cannot.
  bool makeRoom(int64_t pixels);
  void destroy(Copy& copy);

  std::unordered_map<TextureId, std::vector<Copy>> copies_;
  uint64_t frame_ = 0, serials_ = 0;
  int64_t budget_ = 0, madeThisFrame_ = 0;
  int64_t keptBudget_ = 0, keptPixels_ = 0;
};

}  // namespace engine::sdl
