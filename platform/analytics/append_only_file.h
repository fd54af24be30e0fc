#pragma once
// A file that lines are appended to, opened on the first line. Failures are
// logged once and the line is dropped; nothing throws or waits on a reader.
#include <string>
#include <string_view>

namespace platform {

class AppendOnlyFile {
 public:
  explicit AppendOnlyFile(std::string path);
  ~AppendOnlyFile();
  AppendOnlyFile(const AppendOnlyFile&) = delete;
  AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

  // Appends `line` and a newline in one write, so lines from several
  // writers to the same file never interleave.
  void appendLine(std::string_view line);

 private:
  void reportOnce(const char* what, int error);

  std::string path_;
  int fd_ = -1;
  bool reported_ = false;
};

}  // namespace platform
