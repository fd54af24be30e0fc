#pragma once
// Assets served from memory through SDL_RWops, under a root that does not
// exist on disk: what an APK's assets are to the game. Anything read past SDL
// (stat, streams, fopen) finds nothing there. Installed for its lifetime.
#include <SDL_rwops.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/assets/asset_file.h"

class MemoryAssets {
 public:
  explicit MemoryAssets(std::string root) : root_(std::move(root)) {
    engine::setAssetOpener([this](const std::string& path) { return open(path); });
  }
  ~MemoryAssets() { engine::setAssetOpener(nullptr); }
  MemoryAssets(const MemoryAssets&) = delete;
  MemoryAssets& operator=(const MemoryAssets&) = delete;

  const std::string& root() const { return root_; }
  void add(const std::string& relativePath, std::string bytes) { files_[relativePath] = std::move(bytes); }
  void remove(const std::string& relativePath) { files_.erase(relativePath); }
  // Every file under `folder`, at its path relative to it.
  void addFolder(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      add(std::filesystem::relative(entry.path(), folder).string(),
          std::string(std::istreambuf_iterator<char>(in), {}));
    }
  }
  // The relative paths the game opened.
  std::set<std::string> opened() {
    std::lock_guard<std::mutex> lock(mutex_);
    return opened_;
  }

 private:
  SDL_RWops* open(const std::string& path) {
    // An empty root serves relative paths, as Android's assets are named.
    std::string prefix = root_.empty() ? "" : root_ + "/";
    bool asset = root_.empty() ? path.front() != '/' : path.rfind(prefix, 0) == 0;
    if (!asset) return SDL_RWFromFile(path.c_str(), "rb");  // the data folder: on disk
    auto found = files_.find(path.substr(prefix.size()));
    if (found == files_.end()) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    opened_.insert(found->first);
    return SDL_RWFromConstMem(found->second.data(), int(found->second.size()));
  }

  std::string root_;
  std::map<std::string, std::string> files_;
  std::mutex mutex_;
  std::set<std::string> opened_;
};
