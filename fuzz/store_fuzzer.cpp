// The store's file: whatever it holds, every line that parses is kept, and
// what is kept survives being written and read again unchanged.
#include <map>
#include <string>
#include <vector>

#include "engine/storage/key_value_store.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, int> values;
  std::vector<int> refused;
  if (!engine::KeyValueStore::parse(text, &values, &refused)) return 0;
  std::map<std::string, int> again;
  std::vector<int> refusedAgain;
  FUZZ_CHECK(engine::KeyValueStore::parse(engine::KeyValueStore::serialise(values), &again, &refusedAgain));
  FUZZ_CHECK(again == values);
  FUZZ_CHECK(refusedAgain.empty());
  return 0;
}
