#pragma once
// The phone's services: the host activity over JNI for the ads, both
// analytics services and the end of the run; SDL for opening addresses.
// (Random numbers come from arc4random and the log from SDL everywhere.)
#include <string>

#include "platform/host/host_bridge.h"
#include "platform/services.h"

namespace platform {

// A null `vm` (no Java VM) gives services whose host calls are refused with a log line.
Services makePhoneServices(JavaVM* vm);

// The app's private data folder: Android's internal storage (elsewhere SDL's
// per-user folder). Empty, with a log line, when there is none.
std::string phoneDataFolder();

}  // namespace platform
