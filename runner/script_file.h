#pragma once
// Where an input script comes from: a regular file, or "-" for standard
// input, read whole up to kMaxScriptBytes. A folder, a FIFO, a device or
// anything longer is refused, so that a run never hangs on a reader or
// grows without end.
#include <cstddef>
#include <string>

constexpr size_t kMaxScriptBytes = 16u << 20;

// False when `path` cannot be read as a script.
bool readScript(const std::string& path, std::string* text);
