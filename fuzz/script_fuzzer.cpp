// Input scripts: a script parses or names its first bad line, and what
// parses holds only finite numbers within their bounds.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "runner/script.h"

namespace {
bool finite(const ScriptPlace& place) { return std::isfinite(place.point.x) && std::isfinite(place.point.y); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptCommand> commands;
  std::string error;
  if (!parseScript(text, &commands, &error)) {
    FUZZ_CHECK(error.rfind("line ", 0) == 0);
    return 0;
  }
  for (const ScriptCommand& c : commands) {
    FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0);
    FUZZ_CHECK(finite(c.from) && finite(c.to));
    FUZZ_CHECK(c.line >= 1);
  }
  return 0;
}
