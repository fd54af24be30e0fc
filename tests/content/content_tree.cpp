/*
 * Turns asset files into plain values that tests can compare. Sizes come from the PNG header
 * alone, without decoding the picture, while loadPixels decodes it fully through SDL_image.
 * Failures are returned, not asserted: an empty optional, with a message from loadSheet, or an
 * empty Pixels, so callers must check before using the result.
 */
#include "content_tree.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <pugixml.hpp>
#include <regex>

namespace content {

std::optional<Size> pngSize(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  unsigned char b[24];
  if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return std::nullopt;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(sig, sig + 8, b) || std::string(b + 12, b + 16) != "IHDR") return std::nullopt;
  // PNG stores numbers with the high byte first: 0, 0, 4, 112 is 4 * 256 + 112 = 1136.
  auto be32 = [&](int o) {
    return int((uint32_t(b[o]) << 24) | (uint32_t(b[o + 1]) << 16) | (uint32_t(b[o + 2]) << 8) | uint32_t(b[o + 3]));
  };
  return Size{be32(16), be32(20)};
}

namespace {

// Keeps only the numbers, so "{{2,4},{10,20}}" gives 2, 4, 10, 20. Callers check the count to
// detect bad text.
bool parseInts(const std::string& s, std::vector<int>& out) {
  static const std::regex num("-?[0-9]+");
  out.clear();
  for (auto it = std::sregex_iterator(s.begin(), s.end(), num); it != std::sregex_iterator(); ++it)
    out.push_back(std::stoi(it->str()));
  return true;
}

}  // namespace

std::optional<Sheet> loadSheet(const fs::path& p, std::string* why) {
  pugi::xml_document doc;
  if (!doc.load_file(p.c_str())) {
    *why = "does not parse: " + p.string();
    return std::nullopt;
  }
  pugi::xml_node top = doc.child("plist").child("dict");
  // In a property list a value is the element right after its key. An absent key gives a null
  // node, which reads as empty text.
  auto valueOf = [](pugi::xml_node dict, const char* key) -> pugi::xml_node {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
      if (std::string(k.text().get()) == key) return k.next_sibling();
    return {};
  };
  Sheet sh;
  pugi::xml_node frames = valueOf(top, "frames");
  pugi::xml_node meta = valueOf(top, "metadata");
  if (!frames || !meta) {
    *why = "no frames or metadata in " + p.string();
    return std::nullopt;
  }
  if (std::string(valueOf(meta, "format").text().get()) != "2") {
    *why = "format is not 2 in " + p.string();
    return std::nullopt;
  }
  sh.texture = valueOf(meta, "textureFileName").text().get();
  std::vector<int> v;
  parseInts(valueOf(meta, "size").text().get(), v);
  if (v.size() != 2) {
    *why = "bad size in " + p.string();
    return std::nullopt;
  }
  sh.size = {v[0], v[1]};
  for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
    pugi::xml_node d = k.next_sibling("dict");
    parseInts(valueOf(d, "frame").text().get(), v);
    // The boolean is an element, <false/>, so its name is tested, not its text.
    if (v.size() != 4 || std::string(valueOf(d, "rotated").name()) != "false") {
      *why = std::string("bad frame ") + k.text().get() + " in " + p.string();
      return std::nullopt;
    }
    sh.frames[k.text().get()] = {v[0], v[1], v[2], v[3]};
  }
  return sh;
}

Pixels loadPixels(const fs::path& p) {
  Pixels out;
  SDL_Surface* loaded = IMG_Load(p.c_str());
  if (!loaded) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return out;
  out.w = rgba->w;
  out.h = rgba->h;
  out.rgba.resize(size_t(out.w) * out.h * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width * 4, while the output has
  // no gaps.
  for (int y = 0; y < out.h; ++y)
    std::memcpy(&out.rgba[size_t(y) * out.w * 4], static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                size_t(out.w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace content
