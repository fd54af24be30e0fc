/*
 * Reads a whole file under a size bound, and replaces one through a temporary file and a rename.
 * Reading opens the path, checks the descriptor and then loops in readToEnd. Saving runs writeAll,
 * fsync, close and rename in that order, so a failure at any of these steps leaves the old file in
 * place.
 */
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns zero sets no errno, so one is supplied for the caller's message.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

FileRead readToEnd(int fd, size_t limit, std::string* text, int* error) {
  text->clear();
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = errno;
      return FileRead::Failed;
    }
    if (n == 0) return FileRead::Done;
    text->append(buffer, size_t(n));
    // The test follows the append, so on TooLarge `text` can hold up to one buffer (16384 bytes)
    // more than `limit`.
    if (text->size() > limit) return FileRead::TooLarge;  // grew while being read, or a stream
  }
}

FileRead readRegularFile(const std::string& path, size_t limit, std::string* text, int* error) {
  // O_NONBLOCK: opening a FIFO without a writer must not wait for one.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *error = errno;
    return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
  }
  struct stat st;
  FileRead result;
  // Asking the open descriptor, not the path, makes the file that is checked the same one that is
  // read.
  if (::fstat(fd, &st) != 0) {
    *error = errno;
    result = FileRead::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    result = FileRead::NotRegular;
  } else if (size_t(st.st_size) > limit) {
    result = FileRead::TooLarge;
  } else {
    result = readToEnd(fd, limit, text, error);
  }
  ::close(fd);
  return result;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  // "a/b" gives "a", "/b" gives "/" and "b" gives ".".
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

bool replaceWhole(const std::string& path, const std::string& text, std::string* why) {
  std::string temp = path + ".tmp.XXXXXX";
  int fd = ::mkstemp(temp.data());  // mode 0600, a name no other save uses
  if (fd < 0) {
    *why = "cannot write " + path + ".tmp.XXXXXX: " + std::strerror(errno);
    return false;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  // Kept now, because the close and unlink below may overwrite errno.
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    *why = std::strerror(error);
    ::unlink(temp.c_str());
    return false;
  }
  int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already taken effect, so a folder that cannot be opened or synced does not fail
  // the save.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine
