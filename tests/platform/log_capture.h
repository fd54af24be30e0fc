#pragma once
// Collects the engine's log lines for one test, and keeps them off stderr.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

class LogCapture {
 public:
  LogCapture() {
    engine::setLogToStderr(false);
    engine::trace::addSink([this](double, std::string_view channel, std::string_view fields) {
      if (channel == "log") lines.emplace_back(fields);
    });
  }
  ~LogCapture() {
    engine::trace::clearSinks();
    engine::setLogToStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;
};
