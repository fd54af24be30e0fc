// Desktop analytics: each event becomes one JSON object on its own line.
#include <string>

#include "platform/analytics/analytics_clients.h"
#include "platform/analytics/append_only_file.h"
#include "platform/analytics/json_text.h"

namespace platform {
namespace {

// Adds one string field to an object that is still open. The line must already hold its "{": at
// length 1 no comma is needed, and at any greater length a field is there, so a comma goes first.
void appendField(std::string& line, const char* key, std::string_view value) {
  if (line.size() > 1) line += ',';
  appendJsonString(line, key);
  line += ':';
  appendJsonString(line, value);
}

// The last step for every event: it adds the time and closes the outer object, so nothing may be
// appended afterwards.
std::string finish(std::string line) {
  appendField(line, "time", utcTimestamp());
  line += '}';
  return line;
}

class FileGoogleAnalytics final : public GoogleAnalyticsClient {
 public:
  explicit FileGoogleAnalytics(const std::string& path) : file_(path) {}

  void init(const char* configuration) override {
    std::string line = "{";
    appendField(line, "service", "ga.init");
    // A null configuration becomes a bare null, which keeps it distinct from an empty one, written
    // as "".
    if (configuration)
      appendField(line, "configuration", configuration);
    else
      line += ",\"configuration\":null";
    file_.appendLine(finish(std::move(line)));
  }

  void logEvent(const std::string& category, const std::string& action, const std::string& label, long value) override {
    std::string line = "{";
    appendField(line, "service", "ga");
    appendField(line, "category", category);
    appendField(line, "action", action);
    appendField(line, "label", label);
    // The number stays unquoted, so it bypasses appendField and brings its own comma.
    line += ",\"value\":" + std::to_string(value);
    file_.appendLine(finish(std::move(line)));
  }

 private:
  // Owned by this client alone: a Flurry client on the same path has its own descriptor and its
  // own report-once flag.
  AppendOnlyFile file_;
};

class FileFlurry final : public FlurryClient {
 public:
  explicit FileFlurry(const std::string& path) : file_(path) {}

  void init() override {
    std::string line = "{";
    appendField(line, "service", "flurry.init");
    file_.appendLine(finish(std::move(line)));
  }

  void logEvent(const std::string& name) override { file_.appendLine(finish(eventStart(name))); }

  void logEvent(const std::string& name, const std::map<std::string, std::string>& params) override {
    std::string line = eventStart(name);
    line += ",\"params\":{";
    // appendField's length test cannot serve here, as the line is already long and the first
    // parameter would get a comma. An empty map gives "params":{}.
    bool first = true;
    for (const auto& [key, value] : params) {
      if (!first) line += ',';
      first = false;
      appendJsonString(line, key);
      line += ':';
      appendJsonString(line, value);
    }
    // Closes only the parameters; finish closes the event.
    line += '}';
    file_.appendLine(finish(std::move(line)));
  }

 private:
  // Leaves the object open, so that both forms of logEvent can continue it.
  static std::string eventStart(const std::string& name) {
    std::string line = "{";
    appendField(line, "service", "flurry");
    appendField(line, "event", name);
    return line;
  }

  AppendOnlyFile file_;
};

}  // namespace

std::unique_ptr<GoogleAnalyticsClient> makeFileGoogleAnalytics(const std::string& path) {
  return std::make_unique<FileGoogleAnalytics>(path);
}

std::unique_ptr<FlurryClient> makeFileFlurry(const std::string& path) { return std::make_unique<FileFlurry>(path); }

}  // namespace platform
