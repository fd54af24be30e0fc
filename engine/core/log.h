#pragma once
// The engine's log and the trace channel that the runner prints and the
// tests record. Every log line is also a trace event on channel "log".
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// printf-style, like the game's own diagnostic lines.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace trace {
// Receives (game time in seconds, channel, fields).
using Sink = std::function<void(double, std::string_view, std::string_view)>;
void addSink(Sink sink);  // several sinks may listen (runner output, a test's recorder)
void clearSinks();
bool active();
void emit(std::string_view channel, std::string_view fields = {});
// Where game time comes from (the director installs its clock).
void setClock(std::function<double()> clock);
}  // namespace trace

// Whether log lines also go to SDL's log, which writes them on standard error on
// the desktop and to logcat on Android (off under the runner's --trace and in
// tests, where the trace carries them).
void setLogToStderr(bool on);

}  // namespace engine
