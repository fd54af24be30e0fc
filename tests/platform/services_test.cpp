#include "platform/services.h"

#include <gtest/gtest.h>

namespace {

TEST(Services, MissingMembersAreFilledWithSilentStandIns) {
  auto opened = std::make_shared<std::vector<std::string>>();
  platform::Services given;
  given.urlOpener = platform::makeRecordingUrlOpener(opened);
  platform::installServices(std::move(given));

  auto& s = platform::services();
  ASSERT_TRUE(s.googleAnalytics && s.flurry && s.host && s.urlOpener);
  s.googleAnalytics->init(nullptr);
  s.googleAnalytics->logEvent("MAIN MENU", "button tap", "INFO BUTTON tapped", 0);
  s.flurry->init();
  s.flurry->logEvent("MAIN MENU", {{"action", "button tap"}});
  // The silent host reports failure, whereas the opener that was given is kept and still receives
  // its address.
  EXPECT_FALSE(s.host->callStaticVoid("com/tovelark/game/TovelarkActivity", "showKidozFeed"));
  EXPECT_TRUE(s.urlOpener->open("https://example.com"));
  EXPECT_EQ(opened->size(), 1u);

  platform::installServices({});  // leave silent services for the other tests
  EXPECT_FALSE(platform::services().urlOpener->open("https://example.com"));
}

}  // namespace
