// Sprite sheets: any text gives frames with names and finite, non-negative
// sizes, or says why it gives none.
#include <cmath>
#include <string_view>

#include "engine/assets/sprite_sheet.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SpriteSheet sheet;
  std::string why;
  if (!engine::readSpriteSheet(std::string_view(reinterpret_cast<const char*>(data), size), &sheet, &why)) {
    FUZZ_CHECK(!why.empty());
    FUZZ_CHECK(sheet.frames.empty());
    return 0;
  }
  for (auto& [name, rect] : sheet.frames) {
    FUZZ_CHECK(!name.empty());
    FUZZ_CHECK(std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y));
    FUZZ_CHECK(std::isfinite(rect.size.width) && rect.size.width >= 0);
    FUZZ_CHECK(std::isfinite(rect.size.height) && rect.size.height >= 0);
  }
  return 0;
}
