#pragma once
// Clients of the two usage-analytics services. Every call returns at once
// and never fails visibly, configured or not, online or not.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class HostBridge;

class GoogleAnalyticsClient {
 public:
  virtual ~GoogleAnalyticsClient() = default;
  // `configuration` null means: the client's own stored configuration.
  virtual void init(const char* configuration) = 0;
  virtual void logEvent(const std::string& category, const std::string& action, const std::string& label,
                        long value) = 0;
};

class FlurryClient {
 public:
  virtual ~FlurryClient() = default;
  virtual void init() = 0;
  virtual void logEvent(const std::string& name) = 0;
  virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& params) = 0;
};

// Desktop clients: one JSON object per call, appended to `path` (the data
// directory's "analytics.jsonl"; both clients may share it), e.g.
//   {"service":"ga","category":"MAIN MENU","action":"button tap","label":"INFO BUTTON
//   tapped","value":0,"time":"2026-12-23T10:00:00Z"}
//   {"service":"flurry","event":"MAIN MENU","params":{"action":"button tap","label":"INFO BUTTON tapped"},"time":"..."}
//   {"service":"ga.init","configuration":null,"time":"..."}   {"service":"flurry.init","time":"..."}
// The file is opened on the first line; a failure to open or write is logged
// once per client and the events are dropped.
std::unique_ptr<GoogleAnalyticsClient> makeFileGoogleAnalytics(const std::string& path);
std::unique_ptr<FlurryClient> makeFileFlurry(const std::string& path);

// The phone's clients: each call runs one static method of the host activity
// (platform/host/host_activity.h) through `host`, which forwards it to the
// service's SDK.
std::unique_ptr<GoogleAnalyticsClient> makeHostGoogleAnalytics(std::unique_ptr<HostBridge> host);
std::unique_ptr<FlurryClient> makeHostFlurry(std::unique_ptr<HostBridge> host);

// What a recording client saw, in order, across both services.
struct RecordedAnalyticsEvent {
  // Every member has an initializer, so designated initializers may skip any.
  std::string service{};  // "ga" or "flurry" (or "ga.init" / "flurry.init")
  std::string name{};     // GA category / Flurry event name (GA configuration for "ga.init")
  std::string action{}, label{};
  long value = 0;
  std::map<std::string, std::string> params{};
  bool operator==(const RecordedAnalyticsEvent&) const = default;
};
struct AnalyticsRecording {
  std::vector<RecordedAnalyticsEvent> events;
};
std::unique_ptr<GoogleAnalyticsClient> makeRecordingGoogleAnalytics(std::shared_ptr<AnalyticsRecording> into);
std::unique_ptr<FlurryClient> makeRecordingFlurry(std::shared_ptr<AnalyticsRecording> into);

}  // namespace platform
