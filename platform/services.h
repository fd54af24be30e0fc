#pragma once
// The installed platform services. The runner installs desktop ones, the
// tests recording ones; the game only calls through these.
#include <memory>

#include "platform/analytics/analytics_clients.h"
#include "platform/host/host_bridge.h"
#include "platform/url/url_opener.h"

namespace platform {

struct Services {
  std::unique_ptr<GoogleAnalyticsClient> googleAnalytics;
  std::unique_ptr<FlurryClient> flurry;
  std::unique_ptr<HostBridge> host;
  std::unique_ptr<UrlOpener> urlOpener;
};

// Never null members: missing ones are replaced by silent defaults on install
// (and all are silent before the first install). The random source is
// installed apart, with setRandomSource.
void installServices(Services services);
Services& services();

}  // namespace platform
