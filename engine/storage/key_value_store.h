#pragma once
// The persistent store of integers: one file in the data directory, read on
// first use and replaced atomically on flush (temporary file, fsync,
// rename, fsync of the directory), private to the user (mode 0600).
//
// Nothing in it is lost to a bad read: a file that cannot be read (a
// permission error, EIO, too many open files) is left as it is, the run goes
// on with the defaults in memory and flushes write nothing. Only a file that
// was read and is not a store (no header), or one larger than kMaxFileBytes,
// is set aside as "<file>.corrupt" (then ".corrupt.1", ... so no earlier one
// is replaced). Lines that do not parse are logged and skipped; the rest
// count. A temporary file left by a cut flush goes at the first read.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

class KeyValueStore {
 public:
  static constexpr size_t kMaxFileBytes = 1 << 20;

  static KeyValueStore& getInstance();
  void setFile(const std::string& path);  // resets what was read
  const std::string& getFile() const { return path_; }

  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  void setIntegerForKey(const std::string& key, int value);
  // Returns false (with a log line) when the file could not be replaced, and
  // false without writing when the file could not be read at launch.
  bool flush();

  // The file's text form, for tests and tools. `parse` is false when the text
  // is not a store at all; otherwise every line that parses is in `values`
  // and the numbers (from 1) of the others are in `refusedLines`.
  static std::string serialise(const std::map<std::string, int>& values);
  static bool parse(const std::string& text, std::map<std::string, int>* values,
                    std::vector<int>* refusedLines = nullptr);

 private:
  void load();
  void setAside(const char* why);
  std::string path_;
  std::map<std::string, int> values_;
  bool loaded_ = false;
  bool keepFile_ = false;  // the file could not be read: never overwrite it
};

}  // namespace engine
