#pragma once
// Numbers as the trace writes them: shortest form, no trailing zeros ("0.5", "1", "2").
#include <cstdio>
#include <string>

namespace engine {

inline std::string formatNumber(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace engine
