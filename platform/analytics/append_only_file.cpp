#include "platform/analytics/append_only_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace platform {

AppendOnlyFile::AppendOnlyFile(std::string path) : path_(std::move(path)) {}

AppendOnlyFile::~AppendOnlyFile() {
  if (fd_ >= 0) close(fd_);
}

void AppendOnlyFile::reportOnce(const char* what, int error) {
  if (reported_) return;
  reported_ = true;
  engine::log("analytics: cannot %s %s (%s); events are dropped", what, path_.c_str(), std::strerror(error));
}

void AppendOnlyFile::appendLine(std::string_view line) {
  if (fd_ < 0) {
    // Retried on every line (the folder may appear later); O_NONBLOCK keeps a
    // FIFO without a reader from stalling the frame.
    fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd_ < 0) return reportOnce("open", errno);
  }
  std::string text(line);
  text += '\n';
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = write(fd_, text.data() + written, text.size() - written);
    if (n > 0) {
      written += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return reportOnce("write to", n < 0 ? errno : EIO);
    }
  }
}

}  // namespace platform
