/*
 * Deletes leftover temporaries beside a store file and holds the lock that marks one process as
 * its writer. The clean-up scans the store's folder, matches names, then checks type and age
 * before unlinking. The lock is tried once, without waiting, in the constructor and lasts as long
 * as its descriptor stays open.
 */
#include "engine/storage/store_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/regular_file.h"

namespace engine::store_file {
namespace {

std::string nameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "<name>.tmp" (left by earlier versions) or "<name>.tmp.XXXXXX" (mkstemp).
bool isTemporaryOf(const std::string& entry, const std::string& name) {
  // For "store", "store.tmp.a1B2c3" leaves ".a1B2c3", seven characters, and matches;
  // "store.tmp.bak" leaves four and does not.
  std::string prefix = name + ".tmp";
  if (entry.compare(0, prefix.size(), prefix) != 0) return false;
  std::string rest = entry.substr(prefix.size());
  if (rest.empty()) return true;
  if (rest.size() != 7 || rest[0] != '.') return false;
  for (size_t i = 1; i < rest.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(rest[i]);
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> removeStaleTemporaries(const std::string& path, std::time_t now) {
  std::vector<std::string> removed;
  std::string folder = folderOf(path), name = nameOf(path);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return removed;
  while (dirent* entry = ::readdir(dir)) {
    if (!isTemporaryOf(entry->d_name, name)) continue;
    std::string temp = folder + "/" + entry->d_name;
    struct stat st;
    // lstat looks at the entry itself, so a symbolic link with a matching name is skipped whatever
    // it points to.
    if (::lstat(temp.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_mtime > now - kStaleTemporarySeconds) continue;  // perhaps a save under way
    if (::unlink(temp.c_str()) == 0) removed.push_back(temp);
  }
  ::closedir(dir);
  return removed;
}

StoreLock::StoreLock(const std::string& path) {
  fd_ = ::open((path + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Owned;
    return;
  }
  // errno is read before close, which could overwrite it.
  state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
  ::close(fd_);
  fd_ = -1;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);  // releases the lock
}

// The source gives up its descriptor, so its destructor cannot release the lock that now belongs
// here.
StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    state_ = other.state_;
    other.fd_ = -1;
    other.state_ = State::Unavailable;
  }
  return *this;
}

}  // namespace engine::store_file
