#include "engine/storage/key_value_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

#include "engine/assets/file_utils.h"
#include "engine/core/log.h"

namespace engine {
namespace {
constexpr const char* kHeader = "tovelark-store 1";

bool validKey(const std::string& key) {
  if (key.empty() || key.size() > 200) return false;
  for (char c : key)
    if (c <= ' ' || c == '=' || c == 127) return false;
  return true;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

std::string directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}
}  // namespace

KeyValueStore& KeyValueStore::getInstance() {
  static KeyValueStore store;
  return store;
}

void KeyValueStore::setFile(const std::string& path) {
  path_ = path;
  values_.clear();
  loaded_ = false;
}

std::string KeyValueStore::serialise(const std::map<std::string, int>& values) {
  std::string text = std::string(kHeader) + "\n";
  for (auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
  return text;
}

bool KeyValueStore::parse(const std::string& text, std::map<std::string, int>* values) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return false;
  std::map<std::string, int> parsed;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    std::string key = line.substr(0, eq), number = line.substr(eq + 1);
    if (!validKey(key) || number.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(number.c_str(), &end, 10);
    if (errno || *end || v < INT32_MIN || v > INT32_MAX) return false;
    parsed[key] = int(v);
  }
  *values = std::move(parsed);
  return true;
}

void KeyValueStore::load() {
  if (loaded_) return;
  loaded_ = true;
  values_.clear();
  if (path_.empty() || !FileUtils::isFile(path_)) return;
  bool ok = false;
  std::string text = FileUtils::readFile(path_, &ok);
  if (ok && parse(text, &values_)) return;
  values_.clear();
  std::string aside = path_ + ".corrupt";
  std::rename(path_.c_str(), aside.c_str());
  log("store file %s is unreadable; starting empty (kept as %s)", path_.c_str(), aside.c_str());
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
  load();
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
  load();
  if (!validKey(key)) {
    log("store key refused: \"%s\"", key.c_str());
    return;
  }
  trace::emit("store.set", key + " " + std::to_string(value));
  values_[key] = value;
}

bool KeyValueStore::flush() {
  load();
  trace::emit("store.flush");
  if (path_.empty()) return false;
  std::string temp = path_ + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log("store flush failed: cannot write %s: %s", temp.c_str(), std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, serialise(values_)) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path_.c_str()) != 0) {
    log("store flush failed for %s: %s", path_.c_str(), std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  int dir = ::open(directoryOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine
