/*
 * Sends each event to the analytics clients held by the platform services, writing it to the trace
 * just before the client is called. Logging to both builds on the Google-only call.
 */
#include "app/analytics_events.h"

#include <map>

#include "engine/core/log.h"
#include "platform/services.h"

namespace analytics {

void initClients() {
  platform::services().flurry->init();
  platform::services().googleAnalytics->init(nullptr);
}

void logGoogleOnly(const std::string& category, const std::string& action, const std::string& label) {
  engine::trace::emit("analytics.ga", category + "|" + action + "|" + label + "|0");
  platform::services().googleAnalytics->logEvent(category, action, label, 0);
}

void logFlurryName(const std::string& name) {
  engine::trace::emit("analytics.flurry", name);
  platform::services().flurry->logEvent(name);
}

void logBoth(const std::string& category, const std::string& action, const std::string& label) {
  logGoogleOnly(category, action, label);
  // The trace flattens the two parameters into text, as in "menu|action=tap|label=play", while the
  // client gets them as a map.
  engine::trace::emit("analytics.flurry", category + "|action=" + action + "|label=" + label);
  platform::services().flurry->logEvent(category, {{"action", action}, {"label", label}});
}

}  // namespace analytics
