/*
 * Hangs sinks on the engine's trace: a recorder keeps events in memory to be searched, and the
 * printer writes them out as they come. Searches match a line's text, channel first and then
 * fields, without the time, so they do not depend on timing.
 */
#include "runner/trace_recorder.h"

#include <algorithm>

#include "engine/core/log.h"

std::string formatTraceLine(double time, const std::string& channel, const std::string& fields) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f", time);
  std::string line = std::string(stamp) + " " + channel;
  if (!fields.empty()) line += " " + fields;
  return line;
}

void TraceRecorder::attach() {
  // The sink holds `this`, so the recorder must stay alive and in place while events can arrive.
  engine::trace::addSink([this](double t, std::string_view channel, std::string_view fields) {
    lines_.push_back({t, std::string(channel), std::string(fields)});
  });
}

// An empty channel selects every line.
std::vector<std::string> TraceRecorder::texts(const std::string& channel) const {
  std::vector<std::string> out;
  for (auto& l : lines_)
    if (channel.empty() || l.channel == channel) out.push_back(l.text());
  return out;
}

std::vector<std::string> TraceRecorder::textsFrom(int from) const {
  std::vector<std::string> out;
  for (size_t i = size_t(std::max(0, from)); i < lines_.size(); ++i) out.push_back(lines_[i].text());
  return out;
}

int TraceRecorder::find(const std::string& prefix, int from) const {
  // rfind at position 0 can match only at the start, which makes it a prefix test.
  for (int i = std::max(0, from); i < int(lines_.size()); ++i)
    if (lines_[i].text().rfind(prefix, 0) == 0) return i;
  return -1;
}

int TraceRecorder::count(const std::string& prefix) const {
  int n = 0;
  for (auto& l : lines_) n += l.text().rfind(prefix, 0) == 0;
  return n;
}

void attachTracePrinter(std::FILE* out) {
  engine::trace::addSink([out](double t, std::string_view channel, std::string_view fields) {
    std::string line = formatTraceLine(t, std::string(channel), std::string(fields));
    // One event, one line: a text with line breaks stays on its line.
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(out, "%s\n", line.c_str());
    // Flushed per event, so the output is current even if the run breaks off.
    std::fflush(out);
  });
}
