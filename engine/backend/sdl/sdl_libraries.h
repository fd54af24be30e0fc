#pragma once
// The SDL libraries every device needs, started once per process: SDL's core,
// SDL_image (PNG) and SDL_ttf. None of them needs a display. They are never
// shut down: devices may outlive static destructors, and the OS reclaims all.

namespace engine::sdl {

// Safe to call any number of times; false (with one log line) if a library
// could not start.
bool ensureLibraries();

}  // namespace engine::sdl
