#include "engine/storage/key_value_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr const char* kHeader = "tovelark-store 1";
constexpr int kLoggedRefusals = 10;  // a file of junk lines logs a few, then a count
constexpr int kAsideNames = 100;

bool validKey(std::string_view key) {
  if (key.empty() || key.size() > 200) return false;
  for (char c : key)
    if (static_cast<unsigned char>(c) <= ' ' || c == '=' || c == 127) return false;
  return true;
}

// Decimal digits with an optional minus, within int32.
bool parseValue(std::string_view text, int* out) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 10) return false;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  *out = int(v);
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

enum class Read { Missing, Failed, TooLarge, Done };

// Reads at most `limit` bytes; a longer file is TooLarge without being read.
Read readBounded(const std::string& path, size_t limit, std::string* text, int* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *error = errno;
    return errno == ENOENT ? Read::Missing : Read::Failed;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *error = errno ? errno : EISDIR;
    ::close(fd);
    return Read::Failed;
  }
  if (size_t(st.st_size) > limit) {
    ::close(fd);
    return Read::TooLarge;
  }
  text->clear();
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = errno;
      ::close(fd);
      return Read::Failed;
    }
    if (n == 0) break;
    text->append(buffer, size_t(n));
    if (text->size() > limit) {  // grew while being read
      ::close(fd);
      return Read::TooLarge;
    }
  }
  ::close(fd);
  return Read::Done;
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
  keepFile_ = false;
}

std::string KeyValueStore::serialise(const std::map<std::string, int>& values) {
  std::string text = std::string(kHeader) + "\n";
  for (auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
  return text;
}

bool KeyValueStore::parse(const std::string& text, std::map<std::string, int>* values, std::vector<int>* refusedLines) {
  std::map<std::string, int> parsed;
  std::string_view rest(text);
  int number = 0;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (++number == 1) {
      if (line != kHeader) return false;
      continue;
    }
    if (line.empty()) continue;
    size_t eq = line.find('=');
    int value = 0;
    if (eq != std::string_view::npos && validKey(line.substr(0, eq)) && parseValue(line.substr(eq + 1), &value))
      parsed[std::string(line.substr(0, eq))] = value;
    else if (refusedLines)
      refusedLines->push_back(number);
  }
  if (number == 0) return false;  // empty: no header
  *values = std::move(parsed);
  return true;
}

void KeyValueStore::setAside(const char* why) {
  for (int i = 0; i < kAsideNames; ++i) {
    std::string aside = path_ + ".corrupt" + (i ? "." + std::to_string(i) : std::string());
    struct stat st;
    if (::lstat(aside.c_str(), &st) == 0 || errno != ENOENT) continue;  // never replace an earlier one
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
      log("store file %s %s; starting empty (kept as %s)", path_.c_str(), why, aside.c_str());
      return;
    }
    break;
  }
  keepFile_ = true;
  log("store file %s %s and cannot be set aside; running on defaults without saving", path_.c_str(), why);
}

void KeyValueStore::load() {
  if (loaded_) return;
  loaded_ = true;
  values_.clear();
  if (path_.empty()) return;
  std::string temp = path_ + ".tmp";
  if (::unlink(temp.c_str()) == 0) log("store: removed %s left by an unfinished save", temp.c_str());

  std::string text;
  int error = 0;
  switch (readBounded(path_, kMaxFileBytes, &text, &error)) {
    case Read::Missing:
      return;
    case Read::Failed:
      keepFile_ = true;
      log("store file %s cannot be read (%s); running on defaults, the file is left as it is", path_.c_str(),
          std::strerror(error));
      return;
    case Read::TooLarge:
      return setAside("is larger than 1 MiB");
    case Read::Done:
      break;
  }
  std::vector<int> refused;
  if (!parse(text, &values_, &refused)) {
    values_.clear();
    return setAside("is not a store");
  }
  for (size_t i = 0; i < refused.size() && i < kLoggedRefusals; ++i)
    log("store file %s: line %d refused", path_.c_str(), refused[i]);
  if (refused.size() > kLoggedRefusals)
    log("store file %s: %zu more lines refused", path_.c_str(), refused.size() - kLoggedRefusals);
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
  if (path_.empty() || keepFile_) return false;
  std::string temp = path_ + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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
