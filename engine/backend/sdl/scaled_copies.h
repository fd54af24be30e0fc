#pragma once
// Pictures that SDL's software renderer would scale every frame, scaled once.
//
// SDL turns a quad showing an upright part of a texture (a whole picture, or
// one frame of a sheet) into a blit; drawn at another size than its texels,
// that blit scales the part into a fresh temporary picture every time, and
// with fading it takes SDL's slowest blender. A part drawn at the same size
// in two frames running gets a copy scaled to that size, by SDL's own scaled
// blit, so it gives the same pixels; from then on the copy is drawn unscaled.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace engine::sdl {

// A part of a texture (in texels, as SDL takes it) and the whole pixels it is
// drawn at.
struct CopyKey {
  SDL_Rect source{};
  int width = 0, height = 0;
  bool operator==(const CopyKey& o) const {
    return source.x == o.source.x && source.y == o.source.y && source.w == o.source.w && source.h == o.source.h &&
           width == o.width && height == o.height;
  }
};

// The key of a call (one quad of one colour) that SDL draws as a scaled blit
// of an upright part of a `textureWidth` x `textureHeight` texture; none for
// anything else (a turned or mirrored quad, a mesh, a part drawn at its own size).
std::optional<CopyKey> copyKeyOf(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                 int textureWidth, int textureHeight);

// The quad's vertices with texture coordinates over the whole copy.
void pointAtCopy(const Vertex* vertices, Vertex* out);

class ScaledCopies {
 public:
  ScaledCopies() = default;
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;
  ~ScaledCopies() { dropAll(); }

  void beginFrame(uint64_t frame, int64_t budgetPixels);
  // The copy of `key`, noting that it was asked for in this frame; made now
  // when it was asked for in the frame before too and the frame's budget of
  // new copies allows. Null while there is none.
  SDL_Texture* ask(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture, const CopyKey& key);
  // Copies not asked for in this many frames go.
  void dropUnused(uint64_t keepFrames);
  void dropTexture(TextureId id);
  void dropAll();  // a lost device, or targets whose pictures are gone

 private:
  struct Copy {
    CopyKey key;
    SDL_Texture* texture = nullptr;
    uint64_t askedSince = 0, askedIn = 0;
  };
  SDL_Texture* make(SDL_Renderer* renderer, SDL_Texture* picture, const CopyKey& key);

  std::unordered_map<TextureId, std::vector<Copy>> copies_;
  uint64_t frame_ = 0;
  int64_t budget_ = 0, madeThisFrame_ = 0;
};

}  // namespace engine::sdl
