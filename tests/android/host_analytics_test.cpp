// The phone's analytics clients against the app's real host activity on a
// real Java VM: each event's texts arrive in its static Java method.
#include <gtest/gtest.h>

#include "java_host.h"
#include "log_capture.h"
#include "platform/analytics/analytics_clients.h"

namespace {

// Ends each line the Java side logs for an analytics call, so the expected lines carry it too.
constexpr const char* kUnlinked = " (no analytics SDK linked yet)";

// Each client has its own bridge over the one shared VM. The Java log, emptied before every test,
// shows what arrived; the native log shows what went wrong on the way.
class HostAnalytics : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here also keeps the test body from running without a VM.
    ASSERT_NE(java_host::vm(), nullptr) << "the JDK's libjvm did not start";
    java_host::clearLoggedLines();
    ga = platform::makeHostGoogleAnalytics(platform::makeJniHostBridge(java_host::vm()));
    flurry = platform::makeHostFlurry(platform::makeJniHostBridge(java_host::vm()));
  }
  static std::u16string line(const std::string& text) { return java_host::u("TovelarkAnalytics: " + text + kUnlinked); }

  LogCapture log;
  std::unique_ptr<platform::GoogleAnalyticsClient> ga;
  std::unique_ptr<platform::FlurryClient> flurry;
};

TEST_F(HostAnalytics, EveryCallReachesItsJavaMethodWithItsTexts) {
  ga->init(nullptr);
  flurry->init();
  ga->logEvent("App launched for the first time", "", "", 0);
  flurry->logEvent("App launched for the first time");
  ga->logEvent("MAIN MENU", "button tap", "INFO BUTTON tapped", 0);
  flurry->logEvent("MAIN MENU", {{"action", "button tap"}, {"label", "INFO BUTTON tapped"}});
  ga->logEvent("MORE APPS", "store button tap", "THE LAMB'S DAY", 7);

  // Lines come in the order of the calls. Google's join category, action, label and value with
  // bars, so empty texts still show as "|||0"; Flurry's add a key=value pair for each parameter.
  std::u16string expected =
      line("ga.init") + u"\n" + line("flurry.init") + u"\n" + line("ga App launched for the first time|||0") + u"\n" +
      line("flurry App launched for the first time") + u"\n" + line("ga MAIN MENU|button tap|INFO BUTTON tapped|0") +
      u"\n" + line("flurry MAIN MENU|action=button tap|label=INFO BUTTON tapped") + u"\n" +
      line("ga MORE APPS|store button tap|THE LAMB'S DAY|7");
  EXPECT_EQ(java_host::loggedLines(), expected);
  // front() is evaluated only when the check fails, and then there is a line to show.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(HostAnalytics, TextsBeyondAsciiArriveIntactAndBadBytesAsReplacements) {
  struct Case {
    std::string label;
    std::u16string arrives;
  };
  // In the third label, C3 opens a two-byte sequence that the space breaks off, and FF is never
  // valid UTF-8. The last gives its length, 3 + 1 + 6 = 10, because a plain literal would end at
  // the NUL.
  const Case cases[] = {
      {"ÉTÉ À LA FERME", u"ÉTÉ À LA FERME"},
      {"LAMB \xF0\x9F\x90\x91", u"LAMB \U0001F411"},  // outside the BMP: a surrogate pair in Java
      {"BAD \xC3 BYTE \xFF", u"BAD \uFFFD BYTE \uFFFD"},
      {std::string("NUL\0INSIDE", 10), std::u16string(u"NUL\0INSIDE", 10)},
  };
  for (const auto& c : cases) {
    java_host::clearLoggedLines();
    ga->logEvent("MORE APPS", "store button tap", c.label, 0);
    // The expected label is spliced in as UTF-16 rather than converted from `c.label`, so a
    // conversion error cannot cancel itself out.
    EXPECT_EQ(java_host::loggedLines(), java_host::u("TovelarkAnalytics: ga MORE APPS|store button tap|") + c.arrives +
                                            java_host::u(std::string("|0") + kUnlinked))
        << c.label;
  }
}

TEST_F(HostAnalytics, AMissingHostClassCostsOneLogLineAndNothingElse) {
  // Swaps in a class name that does not exist and passes the rest to the real bridge, so the
  // failed lookup is the VM's own.
  struct MissingHost final : platform::HostBridge {
    explicit MissingHost(JavaVM* vm) : real(platform::makeJniHostBridge(vm)) {}
    bool callStaticVoid(const std::string&, const std::string& method) override {
      return real->callStaticVoid("com/tovelark/game/NoSuchActivity", method);
    }
    bool callStatic(const std::string&, const std::string& method,
                    const std::vector<platform::HostArgument>& arguments) override {
      return real->callStatic("com/tovelark/game/NoSuchActivity", method, arguments);
    }
    std::unique_ptr<platform::HostBridge> real;
  };
  auto lost = platform::makeHostFlurry(std::make_unique<MissingHost>(java_host::vm()));
  lost->logEvent("MAIN MENU", {{"action", "button tap"}, {"label", "INFO BUTTON tapped"}});
  EXPECT_EQ(log.lines.size(), 1u);
  // A failed class lookup leaves a Java exception pending, and most JNI calls are not allowed
  // until it is cleared. This is checked before loggedLines(), which makes such calls.
  EXPECT_FALSE(java_host::env()->ExceptionCheck());
  EXPECT_EQ(java_host::loggedLines(), u"");
}

// JNI finds a method by its exact signature: here a string becomes Ljava/lang/String;, a list of
// strings the same with [ in front, and a long long J. This needs no VM, hence no fixture.
TEST(HostCallSignatures, FollowFromTheArguments) {
  using platform::HostArgument;
  struct Case {
    std::vector<HostArgument> arguments;
    const char* signature;
  };
  const Case cases[] = {
      {{}, "()V"},
      {{std::string("a"), std::string("b"), std::string("c"), 0LL},
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V"},
      {{std::string("name"), std::vector<std::string>{"k", "v"}}, "(Ljava/lang/String;[Ljava/lang/String;)V"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::jniSignature(c.arguments), c.signature);
}

}  // namespace
