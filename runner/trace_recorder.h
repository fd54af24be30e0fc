#pragma once
// Listens to the trace: prints it (the runner's --trace) or keeps it (tests).
#include <cstdio>
#include <string>
#include <vector>

struct TraceLine {
  double time;
  std::string channel, fields;
  std::string text() const { return channel + (fields.empty() ? "" : " " + fields); }
};

// "12.345 channel fields"
std::string formatTraceLine(double time, const std::string& channel, const std::string& fields);

class TraceRecorder {
 public:
  void attach();  // adds itself as a trace sink for the rest of the session
  const std::vector<TraceLine>& lines() const { return lines_; }
  std::vector<std::string> texts(const std::string& channel = {}) const;
  // The texts of the lines from index `from` on.
  std::vector<std::string> textsFrom(int from) const;
  // Index of the first line at or after `from` whose text starts with `prefix`, or -1.
  int find(const std::string& prefix, int from = 0) const;
  int count(const std::string& prefix) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<TraceLine> lines_;
};

void attachTracePrinter(std::FILE* out);
