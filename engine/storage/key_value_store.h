#pragma once
// The persistent store of integers: one file in the data directory, read on
// first use and replaced atomically on flush (temporary file, fsync,
// rename, fsync of the directory). A corrupt or unreadable file reads as
// empty, with one log line; it is kept beside as "<file>.corrupt".
#include <map>
#include <string>

namespace engine {

class KeyValueStore {
 public:
  static KeyValueStore& getInstance();
  void setFile(const std::string& path);  // resets what was read
  const std::string& getFile() const { return path_; }

  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  void setIntegerForKey(const std::string& key, int value);
  // Returns false (with a log line) when the file could not be replaced.
  bool flush();

  // The file's text form, for tests and tools.
  static std::string serialise(const std::map<std::string, int>& values);
  static bool parse(const std::string& text, std::map<std::string, int>* values);

 private:
  void load();
  std::string path_;
  std::map<std::string, int> values_;
  bool loaded_ = false;
};

}  // namespace engine
