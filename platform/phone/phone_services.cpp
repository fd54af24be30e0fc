/*
 * Fills the phone's services, making a separate bridge for each analytics client because each
 * takes ownership of its own.
 */
#include "platform/phone/phone_services.h"

namespace platform {

Services makePhoneServices(JavaVM* vm) {
  Services services;
  services.host = makeJniHostBridge(vm);
  services.googleAnalytics = makeHostGoogleAnalytics(makeJniHostBridge(vm));
  services.flurry = makeHostFlurry(makeJniHostBridge(vm));
  services.urlOpener = makeSdlUrlOpener();
  return services;
}

}  // namespace platform
