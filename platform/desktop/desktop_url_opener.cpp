// Desktop only: the address goes to xdg-open.
#include <sys/wait.h>

#include "engine/core/log.h"
#include "platform/url/url_opener.h"

namespace platform {
namespace {

class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(SpawnFunction spawn) : spawn_(std::move(spawn)) {}
  ~DesktopUrlOpener() override { reapFinished(); }

  bool open(const std::string& url) override {
    reapFinished();
    if (!isOpenableUrl(url) || !spawn_) {
      engine::log("refused to open address: %s", printableUrl(url).c_str());
      return false;
    }
    int child = spawn_({"xdg-open", url});
    if (child < 0) return false;
    if (child > 0) children_.push_back(child);
    return true;
  }

 private:
  // Only our own children: waiting on any child would steal other code's.
  void reapFinished() {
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
