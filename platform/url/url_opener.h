#pragma once
// Hands an address to the system to open in the browser or store.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Returns whether the address was handed on.
  virtual bool open(const std::string& url) = 0;
};

// Starts argv[0] (looked up on PATH) with `argv`, no shell in between, without
// waiting for it. Returns the child's process id, or -1 when it could not start.
using SpawnFunction = std::function<int(const std::vector<std::string>& argv)>;
int spawnWithoutShell(const std::vector<std::string>& argv);

// Desktop: openable addresses go to {"xdg-open", url} through `spawn`;
// anything else is refused with the log line "refused to open address: <url>".
// Children are reaped without waiting, so none linger as zombies.
std::unique_ptr<UrlOpener> makeDesktopUrlOpener(SpawnFunction spawn = spawnWithoutShell);
// The phone: openable addresses go to the system through `open` (SDL_OpenURL
// unless given; 0 = handed on), anything else is refused with the same log line.
using SystemUrlOpen = std::function<int(const char* url)>;
std::unique_ptr<UrlOpener> makeSdlUrlOpener(SystemUrlOpen open = nullptr);
// Tests: remembers every address asked for; returns whether it is openable.
std::unique_ptr<UrlOpener> makeRecordingUrlOpener(std::shared_ptr<std::vector<std::string>> into);

// Whether an address may be handed to the system: http or https, a host, and
// printable ASCII only (no spaces or control characters), at most 4096 bytes.
bool isOpenableUrl(const std::string& url);
// An address as one readable log line: controls shown as \xNN, cut after 200 bytes.
std::string printableUrl(const std::string& url);

}  // namespace platform
