#pragma once
// Decodes pictures ahead of time on a worker thread of its own, into
// surfaces in the frame's format; the main thread takes them when it makes
// the textures. Only the pictures asked for last are kept: a new list lets go
// of the others.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/sdl_picture.h"

struct SDL_Thread;

namespace engine::sdl {

class PicturePreparer {
 public:
  PicturePreparer() = default;
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;
  ~PicturePreparer();

  // The pictures (full paths) to have ready; replaces the previous list.
  void prepare(const std::vector<std::string>& fullPaths);
  // The decoded picture if it is ready (waiting for it if it is being decoded
  // right now); empty if it was not asked for, or could not be read: then the
  // caller decodes it itself, and says what went wrong.
  FramePixels take(const std::string& fullPath);
  // Any one decoded picture, with its path; empty when none is ready.
  FramePixels takeAnyReady(std::string* fullPath);
  // Waits until every picture asked for is decoded (tests, benchmarks).
  void finish();
  size_t readyCount();
  bool isReady(const std::string& fullPath);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::unordered_map<std::string, FramePixels> ready_;
  std::unordered_set<std::string> wanted_;  // the last list
  std::string decoding_;                    // empty when idle
  bool stopping_ = false;
  // Started with the first list. An SDL thread, not a std::thread: SDL frees
  // what it keeps per thread (its error text) only for threads it started.
  SDL_Thread* worker_ = nullptr;
};

}  // namespace engine::sdl
