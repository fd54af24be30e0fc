// Opening addresses on the phone: SDL hands them to the system (an Android
// intent), behind the same check as on the desktop.
#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"
#include "platform/url/url_opener.h"

namespace platform {
namespace {

class SdlUrlOpener final : public UrlOpener {
 public:
  explicit SdlUrlOpener(SystemUrlOpen open) : open_(std::move(open)) {}

  bool open(const std::string& url) override {
    if (!isOpenableUrl(url)) {
      engine::log("refused to open address: %s", printableUrl(url).c_str());
      return false;
    }
    if (open_(url.c_str()) != 0) {
      engine::log("could not open address: %s", SDL_GetError());
      return false;
    }
    return true;
  }

 private:
  SystemUrlOpen open_;
};

}  // namespace

std::unique_ptr<UrlOpener> makeSdlUrlOpener(SystemUrlOpen open) {
  if (!open) open = SDL_OpenURL;
  return std::make_unique<SdlUrlOpener>(std::move(open));
}

}  // namespace platform
