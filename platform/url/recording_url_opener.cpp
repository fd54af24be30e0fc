// Test opener: remembers what the game asked to open.
#include "platform/url/url_opener.h"

namespace platform {
namespace {

class RecordingUrlOpener final : public UrlOpener {
 public:
  explicit RecordingUrlOpener(std::shared_ptr<std::vector<std::string>> into) : into_(std::move(into)) {}
  bool open(const std::string& url) override {
    // Recorded before the check, so a test also sees the addresses that are refused.
    into_->push_back(url);
    return isOpenableUrl(url);
  }

 private:
  // Shared with the test, which can go on reading the list after the opener has been handed away.
  std::shared_ptr<std::vector<std::string>> into_;
};

}  // namespace

std::unique_ptr<UrlOpener> makeRecordingUrlOpener(std::shared_ptr<std::vector<std::string>> into) {
  // Without a list a private one is used, so open can always append.
  if (!into) into = std::make_shared<std::vector<std::string>>();
  return std::make_unique<RecordingUrlOpener>(std::move(into));
}

}  // namespace platform
