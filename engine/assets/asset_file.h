#pragma once
// The one way to read an asset: through SDL_RWops, so the same code finds a
// file on the desktop and an entry inside the APK on Android (where stat,
// streams and fopen see nothing). A path is either absolute (the desktop's
// asset root) or relative (Android: looked up in the APK's assets).
//
// Thread-safe: pictures may be decoded on a worker thread.
#include <functional>
#include <string>

struct SDL_RWops;

namespace engine {

// Opens `path` for reading; null (no log line) when it is missing. The caller
// owns the result (SDL_RWclose, or hand it to an SDL loader that frees it).
SDL_RWops* openAsset(const std::string& path);
// Whether `path` names a readable file (a folder is not one).
bool assetExists(const std::string& path);
// The whole file. False, with `bytes` emptied, when it is missing or unreadable.
bool readAsset(const std::string& path, std::string* bytes);

// Where assets come from: SDL_RWFromFile unless replaced (tests serve assets
// from memory this way, as an APK would). Null goes back to SDL_RWFromFile.
using AssetOpener = std::function<SDL_RWops*(const std::string& path)>;
void setAssetOpener(AssetOpener opener);

}  // namespace engine
