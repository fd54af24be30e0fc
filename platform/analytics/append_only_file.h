#pragma once
// A log file that lines are appended to, opened on the first line, private to
// the user (mode 0600, also for a file an earlier version left readable) and
// never reached through a symbolic link. It stays near kMaxBytes: when a line
// would take it past, the oldest lines go first (the newest kept are written
// to a new file that replaces the old one whole). Each line is written whole
// or not at all, even on a full disk. Failures are logged once and the line
// is dropped; nothing throws or waits on a reader.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class AppendOnlyFile {
 public:
  static constexpr size_t kMaxBytes = 1 << 20;
  static constexpr size_t kKeptOnTrim = kMaxBytes * 3 / 4;  // so a trim is rare, not once a line

  explicit AppendOnlyFile(std::string path);
  ~AppendOnlyFile();
  AppendOnlyFile(const AppendOnlyFile&) = delete;
  AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

  // Appends `line` and a newline in one write, so lines from several
  // writers to the same file never interleave.
  void appendLine(std::string_view line);

 private:
  bool open();
  bool stillThePath();  // another writer may have replaced the file by trimming it
  bool trim(off_t size);
  void reportOnce(const char* what, int error);

  std::string path_;
  int fd_ = -1;
  bool reported_ = false;
};

}  // namespace platform
