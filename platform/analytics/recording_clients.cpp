// Test clients: every call lands, in order, in one shared recording.
#include "platform/analytics/analytics_clients.h"

namespace platform {
namespace {

// Puts each call at the end of the shared list. The recording is held jointly, so whoever passed
// it in can still read the events after the client is gone.
class RecordingGoogleAnalytics final : public GoogleAnalyticsClient {
 public:
  explicit RecordingGoogleAnalytics(std::shared_ptr<AnalyticsRecording> into) : into_(std::move(into)) {}
  void init(const char* configuration) override {
    // A std::string cannot be built from null, so a null configuration is recorded as empty and
    // looks the same as an empty one.
    into_->events.push_back({.service = "ga.init", .name = configuration ? configuration : ""});
  }
  void logEvent(const std::string& category, const std::string& action, const std::string& label, long value) override {
    into_->events.push_back({.service = "ga", .name = category, .action = action, .label = label, .value = value});
  }

 private:
  std::shared_ptr<AnalyticsRecording> into_;
};

class RecordingFlurry final : public FlurryClient {
 public:
  explicit RecordingFlurry(std::shared_ptr<AnalyticsRecording> into) : into_(std::move(into)) {}
  void init() override { into_->events.push_back({.service = "flurry.init"}); }
  // The parameters keep their empty default, so this event equals one logged with an empty map.
  void logEvent(const std::string& name) override { into_->events.push_back({.service = "flurry", .name = name}); }
  void logEvent(const std::string& name, const std::map<std::string, std::string>& params) override {
    into_->events.push_back({.service = "flurry", .name = name, .params = params});
  }

 private:
  std::shared_ptr<AnalyticsRecording> into_;
};

}  // namespace

std::unique_ptr<GoogleAnalyticsClient> makeRecordingGoogleAnalytics(std::shared_ptr<AnalyticsRecording> into) {
  // The client's methods use the pointer unchecked, so null is replaced by a new recording that
  // the caller has no pointer to.
  if (!into) into = std::make_shared<AnalyticsRecording>();
  return std::make_unique<RecordingGoogleAnalytics>(std::move(into));
}

std::unique_ptr<FlurryClient> makeRecordingFlurry(std::shared_ptr<AnalyticsRecording> into) {
  // Order across both services needs the same recording passed to both functions; two nulls give
  // two separate ones.
  if (!into) into = std::make_shared<AnalyticsRecording>();
  return std::make_unique<RecordingFlurry>(std::move(into));
}

}  // namespace platform
