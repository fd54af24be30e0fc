/*
 * Each public call names one static method of the host activity; a shared helper traces the name
 * and then makes the call, and no result comes back.
 */
#include "app/jni_helpers.h"

#include "engine/core/log.h"
#include "platform/host/host_activity.h"
#include "platform/services.h"

namespace {
void callHost(const char* method) {
  engine::trace::emit("host", method);
  platform::services().host->callStaticVoid(platform::kHostActivityClass, method);
}
}  // namespace

void JniHelpers::showKidozFeed() { callHost(platform::kShowKidozFeed); }
void JniHelpers::hideKidozFeed() { callHost(platform::kHideKidozFeed); }
void JniHelpers::showKidozInterstitial() { callHost(platform::kShowKidozInterstitial); }
