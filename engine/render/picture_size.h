#pragma once
// Pictures are PNG files (the game ships no other format), checked by the
// size their header gives before they are decoded: a valid PNG of
// 12000x12000 would take well over a gigabyte, and a decoder for another
// format could be told anything by a few bytes.
#include <cstddef>
#include <string>

struct SDL_RWops;

namespace engine {

constexpr int kMaxPictureSide = 4096;

// Why a picture was not loaded; each has one log line (logPictureProblem).
enum class PictureProblem { None, Missing, NotPng, TooLarge, Unreadable };

// The size in a PNG's first 24 bytes (signature and IHDR); false when the
// bytes are no PNG header or give a side of zero.
bool pngSizeFromHeader(const unsigned char* bytes, size_t count, int* width, int* height);
// Reads the header from the start of `file` (null: Missing), leaving the
// file open past it: None with the size for a PNG that may be decoded.
PictureProblem checkPngHeader(SDL_RWops* file, int* width, int* height);
constexpr bool pictureFits(int width, int height) { return width <= kMaxPictureSide && height <= kMaxPictureSide; }
// "missing picture: P", "not a PNG picture: P", "picture too large: P is
// WxH, at most 4096 a side" or "unreadable picture: P".
void logPictureProblem(const std::string& path, PictureProblem problem, int width = 0, int height = 0);

}  // namespace engine
