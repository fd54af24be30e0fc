// The installed services, with silent stand-ins for whatever was not given,
// so callers never test for null.
#include "platform/services.h"

namespace platform {
namespace {

class SilentGoogleAnalytics final : public GoogleAnalyticsClient {
 public:
  void init(const char*) override {}
  void logEvent(const std::string&, const std::string&, const std::string&, long) override {}
};

class SilentFlurry final : public FlurryClient {
 public:
  void init() override {}
  void logEvent(const std::string&) override {}
  void logEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

class SilentHostBridge final : public HostBridge {
 public:
  // False tells the caller that no call was made; a silent bridge has nowhere to send one.
  bool callStaticVoid(const std::string&, const std::string&) override { return false; }
};

class SilentUrlOpener final : public UrlOpener {
 public:
  bool open(const std::string&) override { return false; }
};

// Touches only the empty members, so a caller may install just one service and leave the rest
// null.
void fillMissing(Services& s) {
  if (!s.googleAnalytics) s.googleAnalytics = std::make_unique<SilentGoogleAnalytics>();
  if (!s.flurry) s.flurry = std::make_unique<SilentFlurry>();
  if (!s.host) s.host = std::make_unique<SilentHostBridge>();
  if (!s.urlOpener) s.urlOpener = std::make_unique<SilentUrlOpener>();
}

Services& installed() {
  // Built on the first call, so code that asks before any install already gets a full silent set.
  static Services s = [] {
    Services silent;
    fillMissing(silent);
    return silent;
  }();
  return s;
}

}  // namespace

void installServices(Services services) {
  // Gaps are filled before the move, so the installed set never holds a null. The move replaces
  // every member: a service left out this time turns silent instead of keeping its predecessor,
  // and pointers taken from the old members dangle.
  fillMissing(services);
  installed() = std::move(services);
}

Services& services() { return installed(); }

}  // namespace platform
