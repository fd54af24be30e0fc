// The picture index: any text is either refused with a reason and lists
// nothing, or lists only relative paths that stay inside the asset root.
#include <string_view>

#include "engine/assets/picture_index.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::PictureIndex index;
  std::string why;
  if (!index.read(std::string_view(reinterpret_cast<const char*>(data), size), &why)) {
    FUZZ_CHECK(!why.empty());
    FUZZ_CHECK(index.size() == 0);
    return 0;
  }
  FUZZ_CHECK(index.size() > 0);
  for (const std::string& path : index.picturesUnder("")) {
    const std::string walled = "/" + path + "/";
    FUZZ_CHECK(walled.find("//") == std::string::npos && walled.find("/../") == std::string::npos);
    FUZZ_CHECK(index.has(path));
  }
  return 0;
}
