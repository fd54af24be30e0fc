// Input scripts, read from a file as the runner reads them: a script parses
// or names its first bad line in a message of one printable line, and what
// parses holds only finite numbers within their bounds.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "runner/script.h"
#include "runner/script_file.h"

namespace {
bool finite(const ScriptPlace& place) { return std::isfinite(place.point.x) && std::isfinite(place.point.y); }

const std::string& scriptFile() {
  static const std::string path =
      std::filesystem::temp_directory_path() / ("tovelark_script_fuzz_" + std::to_string(getpid()) + ".txt");
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(scriptFile(), std::ios::binary | std::ios::trunc) << bytes;
  std::string text;
  FUZZ_CHECK(readScript(scriptFile(), &text));
  FUZZ_CHECK(text == bytes);
  std::vector<ScriptCommand> commands;
  std::string error;
  if (!parseScript(text, &commands, &error)) {
    FUZZ_CHECK(error.rfind("line ", 0) == 0);
    FUZZ_CHECK(error.find('\0') == std::string::npos);
    FUZZ_CHECK(error.size() < 600);  // two cut parts and the line number
    return 0;
  }
  for (const ScriptCommand& c : commands) {
    FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0);
    FUZZ_CHECK(finite(c.from) && finite(c.to));
    FUZZ_CHECK(c.line >= 1);
  }
  return 0;
}
