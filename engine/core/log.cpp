#include "engine/core/log.h"

#include <SDL_log.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {
std::vector<trace::Sink>& sinks() {
  static std::vector<trace::Sink> s;
  return s;
}
std::function<double()>& clock() {
  static std::function<double()> c;
  return c;
}
bool g_logToStderr = true;
}  // namespace

void setLogToStderr(bool on) { g_logToStderr = on; }

void log(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // SDL's log: standard error on the desktop, logcat on Android.
  if (g_logToStderr) SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", buffer);
  trace::emit("log", buffer);
}

namespace trace {
void addSink(Sink sink) { sinks().push_back(std::move(sink)); }
void clearSinks() { sinks().clear(); }
bool active() { return !sinks().empty(); }
void setClock(std::function<double()> c) { clock() = std::move(c); }
void emit(std::string_view channel, std::string_view fields) {
  if (sinks().empty()) return;
  double t = clock() ? clock()() : 0.0;
  // Copy: a sink may add or clear sinks.
  auto current = sinks();
  for (auto& sink : current) sink(t, channel, fields);
}
}  // namespace trace

}  // namespace engine
