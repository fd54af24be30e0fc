#pragma once
// Reading a sprite sheet's property list ("frames" + "metadata", format 2)
// from its text: the named rectangles it gives, before any texture is asked
// for. Text from a file the maker (or a broken download) wrote: anything may
// be in it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct SpriteSheet {
  std::vector<std::pair<std::string, Rect>> frames;  // in the texture, origin at its top left
  int malformed = 0;                                 // frames without a name or a rectangle
};

// False with `why` ("not a property list", "no frames") when the text gives no frames at all.
bool readSpriteSheet(std::string_view text, SpriteSheet* sheet, std::string* why);

}  // namespace engine
