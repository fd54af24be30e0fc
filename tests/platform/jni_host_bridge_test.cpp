// The JNI bridge against a real Java VM started in this process, calling the
// test stand-in of the host activity (java/com/tovelark/game/TovelarkActivity.java).
#include <gtest/gtest.h>

#include <thread>

#include "log_capture.h"
#include "platform/host/host_activity.h"
#include "platform/host/host_bridge.h"

#ifdef TOVELARK_TEST_CLASS_PATH
#include <jni.h>

namespace {

// One VM per process: every test shares it.
JavaVM* testVm() {
  // The static is initialised on the first call only, so later tests reuse the VM, or the null if
  // it did not start.
  static JavaVM* vm = platform::startEmbeddedJvm(TOVELARK_TEST_CLASS_PATH);
  return vm;
}

JNIEnv* mainThreadEnv() {
  JNIEnv* env = nullptr;
  // GetEnv works only on a thread already attached to the VM; on any other, env stays null. Call
  // this from the test's main thread, not from a worker.
  testVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  return env;
}

// Reads the stand-in's call counter straight through JNI.
int javaCalls(const char* method) {
  JNIEnv* env = mainThreadEnv();
  jclass type = env->FindClass(platform::kHostActivityClass);
  // The signature means one String argument and an int result.
  jmethodID calls = env->GetStaticMethodID(type, "calls", "(Ljava/lang/String;)I");
  jstring name = env->NewStringUTF(method);
  int count = env->CallStaticIntMethod(type, calls, name);
  // This thread does not return to Java after the call, so local references would pile up in the
  // VM unless they are deleted by hand.
  env->DeleteLocalRef(name);
  env->DeleteLocalRef(type);
  return count;
}

class JvmHostBridge : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a null
    // VM.
    ASSERT_NE(testVm(), nullptr) << "the JDK's libjvm did not start";
    bridge = platform::makeJniHostBridge(testVm());
  }
  // JNI keeps a thrown exception pending on the thread, and most JNI calls are not allowed until
  // it is cleared, so a leftover one would upset later calls.
  void expectNothingPending() { EXPECT_FALSE(mainThreadEnv()->ExceptionCheck()); }

  std::unique_ptr<platform::HostBridge> bridge;
  // Being a member, it is in place before SetUp runs and also collects lines logged while the VM
  // starts and the bridge is made.
  LogCapture log;
};

TEST_F(JvmHostBridge, EachCallRunsItsJavaMethodExactlyOnce) {
  const char* methods[] = {platform::kShowKidozFeed, platform::kHideKidozFeed, platform::kShowKidozInterstitial};
  for (const char* method : methods) {
    std::vector<int> before;
    // The counters live in the shared VM and keep growing from test to test, so only the
    // difference from these values means anything.
    for (const char* m : methods) before.push_back(javaCalls(m));
    EXPECT_TRUE(bridge->callStaticVoid(platform::kHostActivityClass, method)) << method;
    // Every counter is compared, not just the called one: after showKidozFeed its own must be one
    // higher and the other two unchanged. Comparing pointers is enough, as method was taken from
    // this same array.
    for (size_t i = 0; i < std::size(methods); ++i)
      EXPECT_EQ(javaCalls(methods[i]), before[i] + (methods[i] == method ? 1 : 0)) << method << " -> " << methods[i];
  }
  expectNothingPending();
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(JvmHostBridge, MissingClassOrMethodReturnsFalseAndLeavesNoException) {
  struct Case {
    const char* className;
    const char* method;
  };
  const Case cases[] = {
      {"com/tovelark/game/NoSuchActivity", "showKidozFeed"},
      {platform::kHostActivityClass, "showKidozBanner"},
      {platform::kHostActivityClass, "calls"},  // exists, but not as ()V
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(bridge->callStaticVoid(c.className, c.method)) << c.className << "." << c.method;
    // A failed class or method lookup raises a Java exception, so the bridge has to clear it as
    // well as return false.
    expectNothingPending();
  }
  EXPECT_EQ(log.lines.size(), std::size(cases));  // one line each
}

TEST_F(JvmHostBridge, AnExceptionThrownByTheMethodIsCleared) {
  // True means the method was found and called, not that it finished normally.
  EXPECT_TRUE(bridge->callStaticVoid(platform::kHostActivityClass, "failOnPurpose"));
  expectNothingPending();
  // The VM is still usable for the next call.
  int before = javaCalls(platform::kShowKidozFeed);
  EXPECT_TRUE(bridge->callStaticVoid(platform::kHostActivityClass, platform::kShowKidozFeed));
  EXPECT_EQ(javaCalls(platform::kShowKidozFeed), before + 1);
}

TEST_F(JvmHostBridge, DottedClassNamesAreAccepted) {
  // JNI's own FindClass expects slashes between package names, so the bridge has to cope with the
  // dotted form.
  EXPECT_TRUE(bridge->callStaticVoid("com.tovelark.game.TovelarkActivity", platform::kHideKidozFeed));
}

TEST_F(JvmHostBridge, AThreadUnknownToTheVmIsAttachedForTheCallOnly) {
  int before = javaCalls(platform::kShowKidozInterstitial);
  bool called = false;
  // Starts as JNI_OK so that the JNI_EDETACHED expected below can only come from the worker's own
  // GetEnv.
  jint afterwards = JNI_OK;
  std::thread worker([&] {
    called = bridge->callStaticVoid(platform::kHostActivityClass, platform::kShowKidozInterstitial);
    JNIEnv* env = nullptr;
    // Asked on the worker after the call has returned: a thread left attached would get JNI_OK
    // here.
    afterwards = testVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  });
  worker.join();
  EXPECT_TRUE(called);
  EXPECT_EQ(afterwards, JNI_EDETACHED);
  EXPECT_EQ(javaCalls(platform::kShowKidozInterstitial), before + 1);
}

TEST_F(JvmHostBridge, StartingAgainReturnsTheSameVm) {
  // JNI allows one VM in a process, so a second start must hand back the running one.
  EXPECT_EQ(platform::startEmbeddedJvm(TOVELARK_TEST_CLASS_PATH), testVm());
}

}  // namespace

#else

// Keeps the suite listed as skipped in builds without Java instead of letting it vanish silently.
TEST(JvmHostBridge, NeedsAJdk) { GTEST_SKIP() << "built without JNI headers or javac"; }

#endif
