// The app's real host activity on a real Java VM, against the stand-ins of
// Android's classes: back reaches SDL as a key on Android 13 and later, the
// audio focus and the display cutout reach the game through the natives that
// JNI_OnLoad registers, and host calls work from any native thread.
#include <gtest/gtest.h>

#include <thread>

#include "java_host.h"
#include "log_capture.h"
#include "platform/host/host_notices.h"

namespace {

using platform::HostAudioFocus;
using platform::SafeInsetsPixels;

JNIEnv* env() { return java_host::env(); }

void setSdk(int level) {
  jclass version = env()->FindClass("android/os/Build$VERSION");
  env()->SetStaticIntField(version, env()->GetStaticFieldID(version, "SDK_INT", "I"), level);
  env()->DeleteLocalRef(version);
}

jboolean callBoolean(jobject object, const char* method) {
  jclass type = env()->GetObjectClass(object);
  jboolean result = env()->CallBooleanMethod(object, env()->GetMethodID(type, method, "()Z"));
  env()->DeleteLocalRef(type);
  return result;
}

void callVoid(jobject object, const char* method) {
  jclass type = env()->GetObjectClass(object);
  env()->CallVoidMethod(object, env()->GetMethodID(type, method, "()V"));
  env()->DeleteLocalRef(type);
}

std::u16string takeSdlKeys() { return java_host::callStaticString("org/libsdl/app/SDLActivity", "standInTakeKeys"); }

class HostActivity : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(java_host::vm(), nullptr) << "the JDK's libjvm did not start";
    // As JNI_OnLoad does; again for every test, since the phone library's
    // own JNI_OnLoad may have pointed the natives at its copy.
    ASSERT_TRUE(platform::registerHostNatives(java_host::vm()));
    platform::takeAudioFocus();
    platform::takeSafeInsets();
    takeSdlKeys();
  }
  void TearDown() override {
    if (activity) java_host::destroyActivity(activity);
    setSdk(36);
  }
  void create(int sdk) {
    setSdk(sdk);
    activity = java_host::createActivity();
  }
  // The system's audio focus calls, on the stand-in of AudioManager.
  static void resetFocus(bool grant) {
    jclass type = env()->FindClass("android/media/AudioManager");
    env()->CallStaticVoidMethod(type, env()->GetStaticMethodID(type, "standInReset", "(Z)V"), jboolean(grant));
    env()->DeleteLocalRef(type);
  }
  static bool changeFocus(int change) {
    jclass type = env()->FindClass("android/media/AudioManager");
    bool held = env()->CallStaticBooleanMethod(type, env()->GetStaticMethodID(type, "standInChange", "(I)Z"), change);
    env()->DeleteLocalRef(type);
    return held;
  }
  // The window's decor view lays out with a cutout's safe insets (null: none).
  void dispatchInsets(const int* safe) {
    jclass cutoutType = env()->FindClass("android/view/DisplayCutout");
    jobject cutout = safe ? env()->NewObject(cutoutType, env()->GetMethodID(cutoutType, "<init>", "(IIII)V"), safe[0],
                                             safe[1], safe[2], safe[3])
                          : nullptr;
    jclass insetsType = env()->FindClass("android/view/WindowInsets");
    jobject insets = env()->NewObject(
        insetsType, env()->GetMethodID(insetsType, "<init>", "(Landroid/view/DisplayCutout;)V"), cutout);
    jobject decor = this->decor();
    jclass viewType = env()->GetObjectClass(decor);
    jobject back = env()->CallObjectMethod(
        decor,
        env()->GetMethodID(viewType, "standInDispatch", "(Landroid/view/WindowInsets;)Landroid/view/WindowInsets;"),
        insets);
    for (jobject local : {back, jobject(viewType), decor, insets, jobject(insetsType), cutout, jobject(cutoutType)})
      if (local) env()->DeleteLocalRef(local);
  }
  // The activity's window (a local reference).
  jobject window() {
    jclass activityType = env()->GetObjectClass(activity);
    jobject w =
        env()->CallObjectMethod(activity, env()->GetMethodID(activityType, "getWindow", "()Landroid/view/Window;"));
    env()->DeleteLocalRef(activityType);
    return w;
  }
  jobject decor() {
    jobject w = window();
    jclass windowType = env()->GetObjectClass(w);
    jobject view = env()->CallObjectMethod(w, env()->GetMethodID(windowType, "getDecorView", "()Landroid/view/View;"));
    for (jobject local : {jobject(windowType), w}) env()->DeleteLocalRef(local);
    return view;
  }
  int cutoutMode() {
    jobject w = window();
    jclass windowType = env()->GetObjectClass(w);
    jobject params = env()->CallObjectMethod(
        w, env()->GetMethodID(windowType, "getAttributes", "()Landroid/view/WindowManager$LayoutParams;"));
    jclass paramsType = env()->GetObjectClass(params);
    int mode = env()->GetIntField(params, env()->GetFieldID(paramsType, "layoutInDisplayCutoutMode", "I"));
    for (jobject local : {jobject(paramsType), params, jobject(windowType), w}) env()->DeleteLocalRef(local);
    return mode;
  }

  LogCapture log;
  jobject activity = nullptr;
};

constexpr int kGain = 1, kLoss = -1, kLossTransient = -2, kLossTransientCanDuck = -3;

TEST_F(HostActivity, BackFromAndroid13OnIsAPressAndReleaseOfSdlsBackKey) {
  create(36);
  ASSERT_TRUE(callBoolean(activity, "standInBack")) << "no back callback registered";
  EXPECT_EQ(takeSdlKeys(), u"down 4,up 4");  // KEYCODE_BACK, which SDL makes its back key
  java_host::destroyActivity(activity);
  activity = nullptr;

  // Before API 33 Android still sends KEYCODE_BACK, straight to SDL.
  create(32);
  EXPECT_FALSE(callBoolean(activity, "standInBack"));
  EXPECT_EQ(takeSdlKeys(), u"");
}

TEST_F(HostActivity, TheAudioFocusIsAskedForInTheForegroundAndEveryChangeReachesTheGame) {
  struct Case {
    int sdk;
    bool granted;                           // the request at onResume
    std::optional<HostAudioFocus> resumed;  // what the game hears then
    std::vector<std::pair<int, std::optional<HostAudioFocus>>> changes;
  };
  const Case cases[] = {
      {36,
       true,
       HostAudioFocus::Full,
       {{kLossTransientCanDuck, HostAudioFocus::Ducked},
        {kGain, HostAudioFocus::Full},
        {kLossTransient, HostAudioFocus::Lost},
        {kGain, HostAudioFocus::Full},
        {kLoss, HostAudioFocus::Lost},
        {0, std::nullopt}}},                  // a change Android does not send: nothing
      {36, false, HostAudioFocus::Lost, {}},  // refused during a call: silent until a gain
      {23, true, HostAudioFocus::Full, {{kLossTransientCanDuck, HostAudioFocus::Ducked}}},  // before API 26
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("API " + std::to_string(c.sdk) + (c.granted ? " granted" : " refused"));
    resetFocus(c.granted);
    create(c.sdk);
    EXPECT_EQ(platform::takeAudioFocus(), std::nullopt) << "focus before the foreground";
    callVoid(activity, "onResume");
    EXPECT_EQ(platform::takeAudioFocus(), c.resumed);
    for (const auto& [change, heard] : c.changes) {
      ASSERT_TRUE(changeFocus(change));
      EXPECT_EQ(platform::takeAudioFocus(), heard) << change;
    }
    callVoid(activity, "onStop");
    EXPECT_FALSE(changeFocus(kLoss)) << "the focus was kept after the game left the screen";
    java_host::destroyActivity(activity);
    activity = nullptr;
  }
}

TEST_F(HostActivity, TheCutoutsSafeInsetsReachTheGameAtOnceAndOnEveryChange) {
  create(36);
  EXPECT_EQ(cutoutMode(), 1) << "the game must draw over the short edges (LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES)";
  const int left[] = {96, 0, 0, 0}, right[] = {0, 0, 96, 0};
  struct Step {
    const int* cutout;
    std::optional<SafeInsetsPixels> heard;
  } steps[] = {
      {left, SafeInsetsPixels{96, 0, 0, 0}},
      {left, std::nullopt},                    // the same again: nothing new
      {right, SafeInsetsPixels{0, 0, 96, 0}},  // turned the other way up
      {nullptr, SafeInsetsPixels{}},
  };
  jobject view = decor();
  jclass viewType = env()->GetObjectClass(view);
  jmethodID ownHandling = env()->GetMethodID(viewType, "standInOwnHandling", "()I");
  for (const Step& step : steps) {
    int before = env()->CallIntMethod(view, ownHandling);
    dispatchInsets(step.cutout);
    EXPECT_EQ(platform::takeSafeInsets(), step.heard);
    EXPECT_EQ(env()->CallIntMethod(view, ownHandling), before + 1) << "the view's own inset handling was cut off";
  }
  env()->DeleteLocalRef(viewType);
  env()->DeleteLocalRef(view);
}

TEST_F(HostActivity, BeforeAndroid9ThereIsNoCutoutToWatch) {
  create(27);
  EXPECT_EQ(cutoutMode(), 0);
  const int left[] = {96, 0, 0, 0};
  dispatchInsets(left);
  EXPECT_EQ(platform::takeSafeInsets(), std::nullopt);
}

// The bound host class serves calls from threads Java never made: each is
// attached for its call and detached after; a thread attached by its owner
// stays attached.
TEST_F(HostActivity, HostCallsFromNativeThreadsAttachAndDetachAfter) {
  create(36);
  ASSERT_TRUE(platform::bindHostClass(java_host::vm()));
  java_host::clearLoggedLines();
  auto bridge = platform::makeJniHostBridge(java_host::vm());
  for (bool attachedByOwner : {false, true}) {
    SCOPED_TRACE(attachedByOwner ? "attached by its owner" : "a fresh native thread");
    bool called = false;
    jint afterwards = JNI_OK;
    std::thread worker([&] {
      JNIEnv* own = nullptr;
      if (attachedByOwner) java_host::vm()->AttachCurrentThread(reinterpret_cast<void**>(&own), nullptr);
      called = bridge->callStaticVoid(platform::kHostActivityClass, platform::kShowKidozFeed);
      JNIEnv* e = nullptr;
      afterwards = java_host::vm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
      if (attachedByOwner) java_host::vm()->DetachCurrentThread();
    });
    worker.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(afterwards, attachedByOwner ? JNI_OK : JNI_EDETACHED);
  }
  EXPECT_EQ(java_host::loggedLines(),
            u"TovelarkAds: show feed (no ad SDK linked yet)\nTovelarkAds: show feed (no ad SDK linked yet)");
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
