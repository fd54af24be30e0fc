/*
 * Judges a picture by its first 24 bytes, before any decoding, and reports what is wrong with it.
 * checkPngHeader reads the bytes and tests the signature, pngSizeFromHeader extracts the sides,
 * and the result goes to logPictureProblem, which logs and notes every problem but None.
 */
#include "engine/render/picture_size.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/asset_problems.h"
#include "engine/core/log.h"

namespace engine {
namespace {
const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
}  // namespace

bool pngSizeFromHeader(const unsigned char* bytes, size_t count, int* width, int* height) {
  // The signature fills bytes 0 to 7, the chunk type 12 to 15, the width 16 to 19 and the height
  // 20 to 23. Testing the count first keeps the other reads inside the buffer.
  if (count < 24 || !std::equal(kPngSignature, kPngSignature + 8, bytes) ||
      std::string(bytes + 12, bytes + 16) != "IHDR")
    return false;
  auto be32 = [](const unsigned char* p) {
    // Most significant byte first: 0, 0, 4, 0 gives 1024. Widening before the shift keeps a high
    // top byte from overflowing int.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
  };
  uint32_t w = be32(bytes + 16), h = be32(bytes + 20);
  // Checked before narrowing to int; on failure the outputs stay untouched.
  if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return false;
  *width = int(w);
  *height = int(h);
  return true;
}

PictureProblem checkPngHeader(SDL_RWops* file, int* width, int* height) {
  if (!file) return PictureProblem::Missing;
  unsigned char header[24];
  size_t count = SDL_RWread(file, header, 1, sizeof header);
  // Fewer than 8 bytes is NotPng, while a full signature in a file shorter than 24 bytes gets past
  // here and becomes Unreadable.
  if (count < sizeof kPngSignature || !std::equal(kPngSignature, kPngSignature + 8, header))
    return PictureProblem::NotPng;
  if (!pngSizeFromHeader(header, count, width, height)) return PictureProblem::Unreadable;
  // Each side is limited separately: 4096x4096 passes and 4097x1 is TooLarge. Both sides are set
  // either way, ready for the log line.
  return pictureFits(*width, *height) ? PictureProblem::None : PictureProblem::TooLarge;
}

void logPictureProblem(const std::string& path, PictureProblem problem, int width, int height) {
  switch (problem) {
    case PictureProblem::None:
      return;
    case PictureProblem::Missing:
      log("missing picture: %s", path.c_str());
      return noteAssetProblem(AssetProblem::kMissing, path);
    case PictureProblem::NotPng:
      log("not a PNG picture: %s", path.c_str());
      return noteAssetProblem(AssetProblem::kUnreadable, path);
    case PictureProblem::TooLarge:
      log("picture too large: %s is %dx%d, at most %d a side", path.c_str(), width, height, kMaxPictureSide);
      return noteAssetProblem(AssetProblem::kTooLarge, path);
    case PictureProblem::Unreadable:
      log("unreadable picture: %s", path.c_str());
      return noteAssetProblem(AssetProblem::kUnreadable, path);
  }
}

}  // namespace engine
