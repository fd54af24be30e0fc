#include "platform/analytics/append_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace platform {

AppendOnlyFile::AppendOnlyFile(std::string path) : path_(std::move(path)) {}

AppendOnlyFile::~AppendOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

void AppendOnlyFile::reportOnce(const char* what, int error) {
  if (reported_) return;
  reported_ = true;
  engine::log("analytics: cannot %s %s (%s); events are dropped", what, path_.c_str(), std::strerror(error));
}

bool AppendOnlyFile::open() {
  // O_RDWR: a trim reads the newest lines back. O_NOFOLLOW: a link in the
  // log's place could point at any file of the user's. O_NONBLOCK keeps a
  // FIFO without a reader from stalling the frame.
  fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    reportOnce("open", errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0777) != 0600) ::fchmod(fd_, 0600);
  return true;
}

bool AppendOnlyFile::stillThePath() {
  struct stat open, named;
  return ::fstat(fd_, &open) == 0 && ::lstat(path_.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
         open.st_dev == named.st_dev;
}

// Keeps the newest whole lines of about kKeptOnTrim bytes.
bool AppendOnlyFile::trim(off_t size) {
  off_t from = size > off_t(kKeptOnTrim) ? size - off_t(kKeptOnTrim) : 0;
  std::string tail(size_t(size - from), '\0');
  ssize_t n = ::pread(fd_, tail.data(), tail.size(), from);
  if (n < 0) return false;
  tail.resize(size_t(n));
  if (from > 0) {
    size_t newline = tail.find('\n');
    tail.erase(0, newline == std::string::npos ? tail.size() : newline + 1);  // a cut line goes whole
  }
  std::string why;
  if (!engine::replaceWhole(path_, tail, &why)) return false;
  ::close(fd_);
  return open();
}

void AppendOnlyFile::appendLine(std::string_view line) {
  if (fd_ >= 0 && !stillThePath()) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0 && !open()) return;  // retried on every line: the folder may appear later
  std::string text(line);
  text += '\n';
  struct stat st;
  if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) + text.size() > kMaxBytes &&
      !trim(st.st_size) && fd_ < 0)
    return;  // otherwise, trimmed or not (a full disk, say), the line goes if it fits
  ssize_t n;
  do {
    n = ::write(fd_, text.data(), text.size());
  } while (n < 0 && errno == EINTR);
  if (n == ssize_t(text.size())) return;
  int error = n < 0 ? errno : ENOSPC;
  if (n > 0) {
    // A part of the line went (the disk filled): take it back, so a reader
    // never sees half a line.
    off_t end = ::lseek(fd_, 0, SEEK_CUR);
    if (end >= n && ::ftruncate(fd_, end - n) != 0) error = errno;
  }
  reportOnce("write to", error);
}

}  // namespace platform
