#pragma once
// A recorded frame drawn again as plain SDL calls on a software renderer:
// every picture decoded with SDL_image into the frame's format, every text
// rendered with SDL_ttf, and the triangles handed to SDL_RenderGeometry in
// runs of one texture and blend mode, upright quads on the diagonal that SDL
// copies. Opaque pictures drawn fully opaque are copied without blending:
// the best a hand-written SDL program would do with the same quads.
#include <SDL.h>

#include <vector>

#include "bench/bench_backend.h"

namespace bench {

class RawReplay {
 public:
  RawReplay(const std::vector<DrawCall>& calls, const std::unordered_map<engine::TextureId, TextureSource>& sources,
            int width, int height);
  ~RawReplay();
  RawReplay(const RawReplay&) = delete;
  RawReplay& operator=(const RawReplay&) = delete;

  void draw();
  const SDL_Surface* pixels() const { return frame_; }
  int submissions() const { return submissions_; }

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
  };
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool clip = false, unclip = false;
    SDL_Rect clipRect{};
  };
  Picture picture(engine::TextureId id, const TextureSource& source);

  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<engine::TextureId, Picture> pictures_;
  std::vector<Run> runs_;
  int submissions_ = 0;
};

// Pixels whose colour differs from the other picture's by more than
// `tolerance` levels in a channel (both ARGB8888 of one size).
long differingPixels(const SDL_Surface* a, const SDL_Surface* b, int tolerance = 2);

}  // namespace bench
