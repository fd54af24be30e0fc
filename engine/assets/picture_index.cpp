/*
 * Checks the text of a picture index and keeps its paths sorted and without duplicates, so that
 * lookups can use binary search. One bad line rejects the whole text.
 */
#include "engine/assets/picture_index.h"

#include <algorithm>

namespace engine {
namespace {

// The text must be longer than the tail, so a bare ".png" does not count as a picture.
bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() > tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A relative path inside the asset root: no empty, "." or ".." step, nothing
// but printable characters, and a picture or a sheet.
bool goodPath(std::string_view path) {
  if (!endsWith(path, ".png") && !endsWith(path, ".plist")) return false;
  for (char c : path)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return false;
  size_t start = 0;
  // "a/b.png" gives the steps "a" and "b.png", then `start` is 8, past the size of 7, and the loop
  // ends. A leading or doubled slash gives an empty step, which also rules out absolute paths.
  while (start <= path.size()) {
    size_t end = std::min(path.find('/', start), path.size());
    std::string_view step = path.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool PictureIndex::read(std::string_view text, std::string* why) {
  // Emptied first and filled only at the end, so each early return leaves the index empty instead
  // of holding an older list.
  paths_.clear();
  std::vector<std::string> paths;
  size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Accepts lines that end in a carriage return and line feed, the header included.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (number == 1) {
      if (line != kHeader) {
        *why = "its first line is not \"" + std::string(kHeader) + "\"";
        return false;
      }
      continue;
    }
    if (line.empty()) continue;
    if (!goodPath(line)) {
      *why = "line " + std::to_string(number) + " is no picture's or sheet's path";
      return false;
    }
    paths.emplace_back(line);
  }
  if (paths.empty()) {
    *why = "it lists nothing";
    return false;
  }
  // `has` and `picturesUnder` search by halves and need this order; unique drops only neighbours,
  // so it must follow the sort.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  paths_ = std::move(paths);
  return true;
}

bool PictureIndex::has(std::string_view path) const { return std::binary_search(paths_.begin(), paths_.end(), path); }

std::vector<std::string> PictureIndex::picturesUnder(std::string_view folder) const {
  // The added slash keeps "2x/common" from matching "2x/common2/a.png". Paths with one prefix
  // stand together in sorted order, so the scan stops at the first that differs. An empty folder
  // gives every picture.
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> found;
  for (auto it = std::lower_bound(paths_.begin(), paths_.end(), prefix);
       it != paths_.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
    if (endsWith(*it, ".png")) found.push_back(*it);
  return found;
}

}  // namespace engine
