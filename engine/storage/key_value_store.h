#pragma once
// The persistent store of integers: one file in the data directory, read on
// first use and replaced atomically on flush (a temporary file of its own,
// fsync, rename, fsync of the directory), private to the user (mode 0600).
//
// Several copies of the game may share a data folder: the first to read the
// store owns it (an advisory lock) and is the only one that saves; the others
// play on what they read and say once that their saves are off.
//
// Nothing in it is lost to a bad read: a file that cannot be read (a
// permission error, EIO, too many open files) is left as it is, the run goes
// on with the defaults in memory and flushes write nothing. Only a file that
// was read and is not a store (no header), or one larger than kMaxFileBytes,
// is set aside as "<file>.corrupt" (then ".corrupt.1", ... so no earlier one
// is replaced). Lines that do not parse (a value out of range, a key with a
// space, another version's entries) are logged, skipped and written back as
// they were on every save. Temporary files left by cut saves go at the first
// read, once they are old enough to belong to no save under way.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/store_file.h"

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
  // false without writing when the file could not be read at launch or
  // another copy of the game owns it.
  bool flush();
  // Whether flushes write (after the first read): false when another copy
  // owns the store or its file could not be read.
  bool savesOn();

  // A line that did not parse, kept to be written back as it was.
  struct RefusedLine {
    int number;        // from 1
    std::string text;  // without its newline
  };
  // The file's text form, for tests and tools. `parse` is false when the text
  // is not a store at all; otherwise every line that parses is in `values`
  // and the others are in `refused`. `serialise` writes the refused lines
  // after the values, each as it was.
  static std::string serialise(const std::map<std::string, int>& values, const std::vector<RefusedLine>& refused = {});
  static bool parse(const std::string& text, std::map<std::string, int>* values,
                    std::vector<RefusedLine>* refused = nullptr);

 private:
  void load();
  void setAside(const char* why);
  // Another copy of the game holds the store: this one plays on what it read and never saves.
  bool otherOwner() const { return lock_.state() == store_file::StoreLock::State::HeldElsewhere; }
  std::string path_;
  std::map<std::string, int> values_;
  std::vector<RefusedLine> refused_;
  store_file::StoreLock lock_;
  bool loaded_ = false;
  bool keepFile_ = false;  // the file could not be read: never overwrite it
};

}  // namespace engine
