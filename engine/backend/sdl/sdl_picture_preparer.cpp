/*
 * Passes picture paths from the caller's thread to one worker and the decoded surfaces back, with
 * the shared state guarded by mutex_. A path moves from queue_ to decoding_ to ready_, and taking
 * it from there gives the surface to the caller. The lock is let go during the decoding itself, so
 * decoding_ is what tells the other methods that a path is in hand.
 */
#include "engine/backend/sdl/sdl_picture_preparer.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

PicturePreparer::~PicturePreparer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  // A decoding under way is waited for, and work() frees its result because stopping_ is set.
  // After that no worker is left, so ready_ is emptied without the lock.
  if (worker_) SDL_WaitThread(worker_, nullptr);
  for (auto& [path, pixels] : ready_) SDL_FreeSurface(pixels.surface);
}

void PicturePreparer::prepare(const std::vector<std::string>& fullPaths) {
  {
    std::lock_guard lock(mutex_);
    wanted_ = std::unordered_set<std::string>(fullPaths.begin(), fullPaths.end());
    for (auto it = ready_.begin(); it != ready_.end();) {
      if (wanted_.contains(it->first)) {
        ++it;
        continue;
      }
      SDL_FreeSurface(it->second.surface);
      it = ready_.erase(it);
    }
    // Rebuilt in the new order: with A ready, B being decoded and the list A, B, C, C, only C is
    // queued.
    queue_.clear();
    for (const std::string& path : fullPaths)
      if (!ready_.contains(path) && path != decoding_ && std::find(queue_.begin(), queue_.end(), path) == queue_.end())
        queue_.push_back(path);
    if (!worker_ && !queue_.empty())
      worker_ = SDL_CreateThread(
          [](void* self) {
            static_cast<PicturePreparer*>(self)->work();
            return 0;
          },
          "pictures", this);
    if (!worker_) queue_.clear();  // no thread: every picture is decoded when it is taken
  }
  changed_.notify_all();
}

FramePixels PicturePreparer::take(const std::string& fullPath) {
  std::unique_lock lock(mutex_);
  // Only this path is waited for; the decoding of another goes on.
  changed_.wait(lock, [&] { return decoding_ != fullPath; });
  auto queued = std::find(queue_.begin(), queue_.end(), fullPath);
  if (queued != queue_.end()) queue_.erase(queued);  // the caller decodes it now
  auto it = ready_.find(fullPath);
  if (it == ready_.end()) return {};
  FramePixels pixels = it->second;
  ready_.erase(it);
  return pixels;
}

FramePixels PicturePreparer::takeAnyReady(std::string* fullPath) {
  std::lock_guard lock(mutex_);
  if (ready_.empty()) return {};
  auto it = ready_.begin();
  *fullPath = it->first;
  FramePixels pixels = it->second;
  ready_.erase(it);
  return pixels;
}

void PicturePreparer::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return queue_.empty() && decoding_.empty(); });
}

bool PicturePreparer::isReady(const std::string& fullPath) {
  std::lock_guard lock(mutex_);
  return ready_.contains(fullPath);
}

size_t PicturePreparer::readyCount() {
  std::lock_guard lock(mutex_);
  return ready_.size();
}

void PicturePreparer::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    // Set under the same lock as the pop, so that take() finds the path either queued or being
    // decoded.
    decoding_ = queue_.front();
    queue_.pop_front();
    std::string path = decoding_;
    lock.unlock();
    FramePixels pixels = decodePicture(path);
    lock.lock();
    decoding_.clear();
    // Kept only while still wanted: a newer list may have dropped it meanwhile.
    bool wanted = !stopping_ && wanted_.contains(path);
    // A failed picture is not kept either, and freeing its null surface does nothing.
    if (pixels && wanted)
      ready_[path] = pixels;
    else
      SDL_FreeSurface(pixels.surface);
    changed_.notify_all();
  }
}

}  // namespace engine::sdl
