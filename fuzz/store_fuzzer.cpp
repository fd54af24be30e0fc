// The store's file, read and saved through the store itself: whatever the
// file holds, every line that parses counts, every line that does not is
// written back as it was, a file that is no store (or is past the 1 MiB
// bound) is set aside whole, and a save leaves a file the next read takes
// unchanged, within the bound and with no temporary behind it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/key_value_store.h"
#include "fuzz_support.h"

namespace {
using engine::KeyValueStore;

std::string folder() {
  static const std::string path = [] {
    // In memory where there is such a folder: every save syncs its file and folder.
    std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return (base / ("tovelark_store_fuzz_" + std::to_string(getpid()))).string();
  }();
  return path;
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first byte picks how the input becomes the file: as it is, or repeated
// to just under or just past the bound (which short inputs never reach).
std::string fileText(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);
  if (size < 2 || data[0] < 0xf0 || text.empty()) return text;
  size_t target = KeyValueStore::kMaxFileBytes - 64 + (data[0] & 0x0f) * 8;  // 64 under to 56 past
  std::string grown;
  grown.reserve(target);
  while (grown.size() < target) grown += text;
  grown.resize(target);
  return grown;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fileText(data, size);
  const std::string file = folder() + "/store";
  std::filesystem::remove_all(folder());
  std::filesystem::create_directories(folder());
  std::ofstream(file, std::ios::binary) << text;

  std::map<std::string, int> values;
  std::vector<KeyValueStore::RefusedLine> refused;
  bool isStore = text.size() <= KeyValueStore::kMaxFileBytes && KeyValueStore::parse(text, &values, &refused);

  KeyValueStore& store = KeyValueStore::getInstance();
  store.setFile(file);
  store.getIntegerForKey("firsttime", 0);  // the store reads its file on first use
  for (auto& [key, value] : values) FUZZ_CHECK(store.getIntegerForKey(key, value ^ 1) == value);
  FUZZ_CHECK(std::filesystem::exists(file + ".corrupt") == !isStore);
  if (!isStore) FUZZ_CHECK(readWhole(file + ".corrupt") == text);  // set aside whole

  store.setIntegerForKey("firsttime", 1);
  FUZZ_CHECK(store.flush());
  const std::string saved = readWhole(file);
  FUZZ_CHECK(saved.size() <= KeyValueStore::kMaxFileBytes);
  std::map<std::string, int> again;
  std::vector<KeyValueStore::RefusedLine> refusedAgain;
  FUZZ_CHECK(KeyValueStore::parse(saved, &again, &refusedAgain));
  values["firsttime"] = 1;
  FUZZ_CHECK(again == values);
  // Every kept line is the one that was read, in order; only the tail may go
  // to keep the file within the bound.
  if (!isStore) refused.clear();
  FUZZ_CHECK(refusedAgain.size() <= refused.size());
  for (size_t i = 0; i < refusedAgain.size(); ++i) FUZZ_CHECK(refusedAgain[i].text == refused[i].text);
  if (saved.size() + 1024 < KeyValueStore::kMaxFileBytes) FUZZ_CHECK(refusedAgain.size() == refused.size());
  for (auto& entry : std::filesystem::directory_iterator(folder()))
    FUZZ_CHECK(entry.path().filename().string().find(".tmp") == std::string::npos);
  store.setFile({});
  return 0;
}
