#include "engine/assets/asset_file.h"

#include <SDL_rwops.h>

#include <mutex>

namespace engine {
namespace {

// Larger than any picture, sheet, sound or font we ship; a folder opened as a
// file reports a size far beyond it.
constexpr Sint64 kLargestAsset = Sint64(512) << 20;

std::mutex g_openerMutex;
AssetOpener g_opener;

}  // namespace

void setAssetOpener(AssetOpener opener) {
  std::lock_guard<std::mutex> lock(g_openerMutex);
  g_opener = std::move(opener);
}

SDL_RWops* openAsset(const std::string& path) {
  if (path.empty()) return nullptr;
  AssetOpener opener;
  {
    std::lock_guard<std::mutex> lock(g_openerMutex);
    opener = g_opener;
  }
  return opener ? opener(path) : SDL_RWFromFile(path.c_str(), "rb");
}

bool assetExists(const std::string& path) {
  SDL_RWops* file = openAsset(path);
  if (!file) return false;
  // fopen opens a folder too; reading it fails, and its size is never 0.
  Sint64 size = SDL_RWsize(file);
  char first;
  size_t got = SDL_RWread(file, &first, 1, 1);
  SDL_RWclose(file);
  return size == 0 || (size > 0 && size <= kLargestAsset && got == 1);
}

bool readAsset(const std::string& path, std::string* bytes) {
  bytes->clear();
  SDL_RWops* file = openAsset(path);
  if (!file) return false;
  Sint64 size = SDL_RWsize(file);
  bool ok = size >= 0 && size <= kLargestAsset;
  if (ok && size > 0) {
    bytes->resize(size_t(size));
    ok = SDL_RWread(file, bytes->data(), 1, bytes->size()) == bytes->size();
  }
  SDL_RWclose(file);
  if (!ok) bytes->clear();
  return ok;
}

}  // namespace engine
