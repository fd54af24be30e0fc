/*
 * Opens addresses by starting xdg-open as a child process, and logs the ones it refuses. Each
 * accepted child's id is kept, and the finished ones are collected on the next open and on
 * destruction, so no call ever blocks on a browser.
 */
#include <sys/wait.h>

#include <cstdio>

#include "engine/core/log.h"
#include "platform/url/url_opener.h"

namespace platform {
namespace {

// The refused address as one readable log line: controls shown as \xNN, cut short.
std::string printable(const std::string& url) {
  constexpr size_t kShown = 200;
  std::string out;
  for (size_t i = 0; i < url.size() && i < kShown; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      // A newline becomes the four characters \x0a, which fit the buffer with their terminator.
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (url.size() > kShown) out += "...";
  return out;
}

class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(SpawnFunction spawn) : spawn_(std::move(spawn)) {}
  ~DesktopUrlOpener() override { reapFinished(); }

  bool open(const std::string& url) override {
    reapFinished();
    if (!isOpenableUrl(url) || !spawn_) {
      engine::log("refused to open address: %s", printable(url).c_str());
      return false;
    }
    int child = spawn_({"xdg-open", url});
    if (child < 0) return false;
    // An id of 0 still counts as handed on but is not kept, because waitpid(0) would wait for any
    // child in the process group.
    if (child > 0) children_.push_back(child);
    return true;
  }

 private:
  // Only our own children: waiting on any child would steal other code's.
  void reapFinished() {
    // WNOHANG gives 0 while the child still runs, so it stays listed; its id or -1 means there is
    // nothing left to wait for.
    std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  }

  SpawnFunction spawn_;
  std::vector<int> children_;
};

}  // namespace

std::unique_ptr<UrlOpener> makeDesktopUrlOpener(SpawnFunction spawn) {
  return std::make_unique<DesktopUrlOpener>(std::move(spawn));
}

}  // namespace platform
