#pragma once
// Asset paths with a number in them: "audio/right_%d.mp3" with 2.
#include <cstdio>
#include <string>

inline constexpr int kLongestNumberedPath = 127;

inline std::string numberedPath(const char* pattern, int number) {
  char buffer[kLongestNumberedPath + 1];
  std::snprintf(buffer, sizeof buffer, pattern, number);
  return buffer;
}
