#pragma once
// The SDL devices on a virtual clock: no window, but every picture decoded
// (ahead of time on the preparer's thread too), a frame drawn now and then by
// the offscreen renderer, and every sound mixed by SDL_mixer (through the
// driver SDL_AUDIODRIVER names; "dummy" plays into nothing). The clock
// advances 1/60 s per frame, so hours of play take minutes. For runs that
// must reach the decoders, the thread and the mixer: the monkey, above all.
#include <memory>

#include "engine/app/backend.h"

namespace engine::sdl {

// One frame in `drawEvery` is drawn (so that prepared pictures become
// textures and every node's draw runs); 1 draws them all.
std::unique_ptr<Backend> makeOffscreenBackend(Size frameSize, int drawEvery);

}  // namespace engine::sdl
