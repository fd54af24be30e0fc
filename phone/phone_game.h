#pragma once
// One run of the game as the phone runs it: the SDL backend in a full-screen
// window, the phone's services, the application object launched.
#include <optional>
#include <string>

#include "platform/host/host_bridge.h"

struct PhoneGameOptions {
  std::string assetRoot;          // empty = the APK's assets (relative paths)
  std::string dataDir;            // empty = the app's internal storage
  std::optional<double> seconds;  // end after this much game time (desktop runs of this library)
};

// Reads the few options a desktop run of the phone's library passes
// ("--assets DIR", "--data-dir DIR", "--seconds S"); Android passes none.
// Anything else is logged and skipped.
PhoneGameOptions readPhoneGameOptions(int argc, char** argv);

// Runs until the game ends its own run (then the host activity is asked to
// finish), the system quits the app, or `seconds` have passed. Returns the
// process status: 0, or 1 when no window could open.
int runPhoneGame(const PhoneGameOptions& options, JavaVM* vm);
