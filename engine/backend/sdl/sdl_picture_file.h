#pragma once
// Saving a picture as a PNG file so that a failure shows: the PNG is made in
// memory first and then written with every write, and the close, checked (a
// full disk fails at the close of a buffered file, and SDL_image's own save
// does not look there).
#include <string>

struct SDL_Surface;

namespace engine::sdl {

// False with the reason in `why` when the file was not written whole.
bool savePngFile(SDL_Surface* pixels, const std::string& path, std::string* why);

}  // namespace engine::sdl
