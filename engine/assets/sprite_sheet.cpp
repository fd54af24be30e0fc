/*
 * Finds the named rectangles in a sheet's XML. A property list writes a dictionary as keys and
 * values side by side, so each value is reached as the sibling after its key. Entries are added to
 * `sheet` without clearing it, so callers pass a fresh one.
 */
#include "engine/assets/sprite_sheet.h"

#include <pugixml.hpp>

#include "engine/assets/sprite_frame_cache.h"

namespace engine {
namespace {
// The value element that follows <key>name</key> in a plist <dict>.
pugi::xml_node valueFor(pugi::xml_node dict, const char* key) {
  // Looks only at direct children, so a key of the same name in a nested dictionary is not found.
  for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
    if (std::string(k.text().get()) == key) return k.next_sibling();
  return {};
}
}  // namespace

bool readSpriteSheet(std::string_view text, SpriteSheet* sheet, std::string* why) {
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) {
    *why = "not a property list";
    return false;
  }
  pugi::xml_node frames = valueFor(doc.child("plist").child("dict"), "frames");
  if (!frames || std::string(frames.name()) != "dict") {
    *why = "no frames";
    return false;
  }
  for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
    pugi::xml_node dict = key.next_sibling();
    std::string name = key.text().get();
    Rect rect;
    pugi::xml_node frame = dict ? valueFor(dict, "frame") : pugi::xml_node();
    // "textureRect" is read only when the entry has no "frame".
    if (!frame) frame = dict ? valueFor(dict, "textureRect") : pugi::xml_node();
    if (name.empty() || !frame || !parsePlistRect(frame.text().get(), &rect)) {
      // A bad entry is counted and passed over; the caller reports the total, and the good frames
      // remain usable.
      ++sheet->malformed;
      continue;
    }
    sheet->frames.emplace_back(std::move(name), rect);
  }
  return true;
}

}  // namespace engine
