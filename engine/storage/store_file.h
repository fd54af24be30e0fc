#pragma once
// The file work under the key-value store beside reading and replacing it
// (engine/core/regular_file.h): the clean-up of temporaries that no running
// copy owns, and the lock that lets one copy of the game at a time write to
// a data folder.
#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace engine::store_file {

// Temporaries older than this belong to no save under way: a save takes
// milliseconds, and a copy that cannot lock the store never saves.
constexpr int kStaleTemporarySeconds = 60;
// Removes "<path>.tmp" and "<path>.tmp.XXXXXX" last changed before
// `now` - kStaleTemporarySeconds; returns the names it removed.
std::vector<std::string> removeStaleTemporaries(const std::string& path, std::time_t now);

// An advisory lock (flock) on "<path>.lock", held while the object lives.
class StoreLock {
 public:
  enum class State { Owned, HeldElsewhere, Unavailable };
  StoreLock() = default;
  explicit StoreLock(const std::string& path);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  StoreLock& operator=(StoreLock&& other) noexcept;
  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace engine::store_file
