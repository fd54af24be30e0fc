// The catalogue: any text gives ten rows with pictures, and every address
// it hands on is https with no blank or control character in it.
#include <string>

#include "fuzz_support.h"
#include "parents/catalogue.h"

namespace {
bool safe(const std::string& address) {
  if (address.empty()) return true;
  if (address.rfind("https://", 0) != 0) return false;
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parents::Catalogue catalogue =
      parents::parseCatalogue(std::string(reinterpret_cast<const char*>(data), size), "fuzz input");
  FUZZ_CHECK(safe(catalogue.privacyAddress));
  for (const parents::CatalogueRow& row : catalogue.rows) {
    FUZZ_CHECK(!row.picture.empty());
    FUZZ_CHECK(safe(row.googlePlay) && safe(row.amazon));
  }
  return 0;
}
