// Analytics on the phone: each call becomes one static method of the host
// activity, which hands the texts to the service's SDK.
#include "engine/core/log.h"
#include "platform/analytics/analytics_clients.h"
#include "platform/host/host_activity.h"
#include "platform/host/host_bridge.h"

namespace platform {
namespace {

class HostGoogleAnalytics final : public GoogleAnalyticsClient {
 public:
  explicit HostGoogleAnalytics(std::unique_ptr<HostBridge> host) : host_(std::move(host)) {}

  void init(const char* configuration) override {
    // The SDK reads its own configuration file; a configuration text has no way in.
    if (configuration) engine::log("analytics: the configuration text is ignored; the SDK's own is used");
    host_->callStaticVoid(kHostActivityClass, kInitGoogleAnalytics);
  }

  void logEvent(const std::string& category, const std::string& action, const std::string& label, long value) override {
    host_->callStatic(kHostActivityClass, kLogGoogleAnalyticsEvent,
                      {category, action, label, static_cast<long long>(value)});
  }

 private:
  std::unique_ptr<HostBridge> host_;
};

class HostFlurry final : public FlurryClient {
 public:
  explicit HostFlurry(std::unique_ptr<HostBridge> host) : host_(std::move(host)) {}

  void init() override { host_->callStaticVoid(kHostActivityClass, kInitFlurry); }

  void logEvent(const std::string& name) override { logEvent(name, {}); }

  void logEvent(const std::string& name, const std::map<std::string, std::string>& params) override {
    std::vector<std::string> keysAndValues;
    for (const auto& [key, value] : params) {
      keysAndValues.push_back(key);
      keysAndValues.push_back(value);
    }
    host_->callStatic(kHostActivityClass, kLogFlurryEvent, {name, std::move(keysAndValues)});
  }

 private:
  std::unique_ptr<HostBridge> host_;
};

}  // namespace

std::unique_ptr<GoogleAnalyticsClient> makeHostGoogleAnalytics(std::unique_ptr<HostBridge> host) {
  return std::make_unique<HostGoogleAnalytics>(std::move(host));
}

std::unique_ptr<FlurryClient> makeHostFlurry(std::unique_ptr<HostBridge> host) {
  return std::make_unique<HostFlurry>(std::move(host));
}

}  // namespace platform
