/*
 * Keeps named integers in memory and, when a path is set, in a text file with a header and one
 * key=value line each. The first access loads the file once; later changes live only in values_
 * until flush writes them out. Lines that cannot be parsed are carried along and written back
 * after the values. When the file cannot be read or set aside, or another copy of the game owns
 * it, the store still answers but no longer saves.
 */
#include "engine/storage/key_value_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace engine {
namespace {
// Must match a file's first line exactly; a file with any other header is set aside as not a
// store.
constexpr const char* kHeader = "tovelark-store 1";
constexpr int kLoggedRefusals = 10;  // a file of junk lines logs a few, then a count
constexpr int kAsideNames = 100;

// A key must survive being written as one line and split at its first equals sign. Bytes above 127
// are allowed.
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
  // Ten digits are enough for int32 and cannot overflow the 64-bit sum. The range check comes
  // after the sign, so -2147483648 passes and 2147483648 does not.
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

}  // namespace

KeyValueStore& KeyValueStore::getInstance() {
  static KeyValueStore store;
  return store;
}

void KeyValueStore::setFile(const std::string& path) {
  lock_ = store_file::StoreLock();  // released before another read takes it again
  path_ = path;
  // Values not flushed to the former file are lost here.
  values_.clear();
  refused_.clear();
  loaded_ = false;
  keepFile_ = false;
}

std::string KeyValueStore::serialise(const std::map<std::string, int>& values,
                                     const std::vector<RefusedLine>& refused) {
  std::string text = std::string(kHeader) + "\n";
  for (const auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
  for (const RefusedLine& line : refused) text += line.text + "\n";
  return text;
}

// Fills the outputs only on success. When a key occurs twice, the later line wins.
bool KeyValueStore::parse(const std::string& text, std::map<std::string, int>* values,
                          std::vector<RefusedLine>* refused) {
  std::map<std::string, int> parsed;
  std::vector<RefusedLine> refusedHere;
  std::string_view rest(text);
  int number = 0;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    // The raw text keeps a trailing carriage return, so a refused line goes back to the file
    // unchanged.
    std::string_view raw = rest.substr(0, end), line = raw;
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (++number == 1) {
      if (line != kHeader) return false;
      continue;
    }
    if (line.empty()) continue;
    size_t eq = line.find('=');
    int value = 0;
    // Splits at the first equals sign: "a=3" is stored, while "a=b=3" is refused because "b=3" is
    // no number.
    if (eq != std::string_view::npos && validKey(line.substr(0, eq)) && parseValue(line.substr(eq + 1), &value))
      parsed[std::string(line.substr(0, eq))] = value;
    else
      refusedHere.push_back({number, std::string(raw)});
  }
  if (number == 0) return false;  // empty: no header
  *values = std::move(parsed);
  if (refused) *refused = std::move(refusedHere);
  return true;
}

void KeyValueStore::setAside(const char* why) {
  for (int i = 0; i < kAsideNames; ++i) {
    std::string aside = path_ + ".corrupt" + (i ? "." + std::to_string(i) : std::string());
    struct stat st;
    // lstat does not follow links, so even a dangling link counts as a taken name.
    if (::lstat(aside.c_str(), &st) == 0 || errno != ENOENT) continue;  // never replace an earlier one
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
      log("store file %s %s; starting empty (kept as %s)", path_.c_str(), why, aside.c_str());
      return;
    }
    break;
  }
  // The file is still in place, and a save would overwrite it.
  keepFile_ = true;
  log("store file %s %s and cannot be set aside; running on defaults without saving", path_.c_str(), why);
}

void KeyValueStore::load() {
  if (loaded_) return;
  // Set before reading, so a failed load is not repeated at each access.
  loaded_ = true;
  values_.clear();
  refused_.clear();
  if (path_.empty()) return;
  // Taken before otherOwner() is asked. Only the owner clears temporaries, as one of them may
  // belong to a save the other copy is making.
  lock_ = store_file::StoreLock(path_);
  if (otherOwner()) {
    log("store file %s is in use by another copy of the game; this copy plays on what it reads and its saves are off",
        path_.c_str());
  } else {
    for (const std::string& temp : store_file::removeStaleTemporaries(path_, std::time(nullptr)))
      log("store: removed %s left by an unfinished save", temp.c_str());
  }

  std::string text;
  int error = 0;
  switch (readRegularFile(path_, kMaxFileBytes, &text, &error)) {
    case FileRead::Missing:
      // No file yet is a normal start: the store is empty and saves stay on.
      return;
    case FileRead::Failed:
      keepFile_ = true;
      log("store file %s cannot be read (%s); running on defaults, the file is left as it is", path_.c_str(),
          std::strerror(error));
      return;
    case FileRead::NotRegular:
      keepFile_ = true;
      log("store file %s is not a regular file; running on defaults, it is left as it is", path_.c_str());
      return;
    case FileRead::TooLarge:
      if (otherOwner()) return;  // the owner sets it aside
      return setAside("is larger than 1 MiB");
    case FileRead::Done:
      break;
  }
  if (!parse(text, &values_, &refused_)) {
    values_.clear();
    if (otherOwner()) return;
    return setAside("is not a store");
  }
  for (size_t i = 0; i < refused_.size() && i < kLoggedRefusals; ++i)
    log("store file %s: line %d refused (kept as it is)", path_.c_str(), refused_[i].number);
  if (refused_.size() > kLoggedRefusals)
    log("store file %s: %zu more lines refused (kept as they are)", path_.c_str(), refused_.size() - kLoggedRefusals);
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
  load();
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
  load();
  // Such a key would be written as a line that the next load refuses.
  if (!validKey(key)) {
    log("store key refused: \"%s\"", key.c_str());
    return;
  }
  trace::emit("store.set", key + " " + std::to_string(value));
  values_[key] = value;
}

bool KeyValueStore::savesOn() {
  // What decides the answer, keepFile_ and the lock, is settled by loading.
  load();
  return !path_.empty() && !keepFile_ && !otherOwner();
}

bool KeyValueStore::flush() {
  load();
  trace::emit("store.flush");
  if (!savesOn()) return false;
  // Kept lines never push the file past the bound its next read accepts.
  std::string text = serialise(values_);
  size_t kept = 0;
  // The extra 1 is the line's newline.
  while (kept < refused_.size() && text.size() + refused_[kept].text.size() + 1 <= kMaxFileBytes)
    text += refused_[kept++].text + "\n";
  if (kept < refused_.size()) {
    log("store file %s: %zu refused lines dropped to stay within 1 MiB", path_.c_str(), refused_.size() - kept);
    // Forgotten in memory too, so the next flush does not count and log them again.
    refused_.resize(kept);
  }
  std::string why;
  if (!replaceWhole(path_, text, &why)) {
    log("store flush failed for %s: %s", path_.c_str(), why.c_str());
    // The values stay in memory, so a later flush can try again.
    return false;
  }
  return true;
}

}  // namespace engine
