#pragma once
// The app's real Java host sources (compiled against the stand-ins under
// tests/android/standins) in a Java VM started inside this test process.
#include <jni.h>

#include <string>

#include "platform/host/host_activity.h"
#include "platform/host/host_bridge.h"
#include "platform/host/utf16.h"

namespace java_host {

// One VM per process, shared by every test.
inline JavaVM* vm() {
  static JavaVM* started = platform::startEmbeddedJvm(TOVELARK_ANDROID_CLASS_PATH);
  return started;
}

inline JNIEnv* env() {
  JNIEnv* e = nullptr;
  vm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
  return e;
}

inline std::u16string utf16(jstring text) {
  JNIEnv* e = env();
  const jchar* chars = e->GetStringChars(text, nullptr);
  std::u16string out(reinterpret_cast<const char16_t*>(chars), size_t(e->GetStringLength(text)));
  e->ReleaseStringChars(text, chars);
  return out;
}

// Calls a static String() or void() method of a stand-in class.
inline std::u16string callStaticString(const char* className, const char* method) {
  JNIEnv* e = env();
  jclass type = e->FindClass(className);
  jmethodID id = e->GetStaticMethodID(type, method, "()Ljava/lang/String;");
  auto text = static_cast<jstring>(e->CallStaticObjectMethod(type, id));
  std::u16string out = utf16(text);
  e->DeleteLocalRef(text);
  e->DeleteLocalRef(type);
  return out;
}

// Every line the host sources logged (android.util.Log's stand-in keeps them).
inline std::u16string loggedLines() { return callStaticString("android/util/Log", "standInLines"); }

inline void clearLoggedLines() {
  JNIEnv* e = env();
  jclass type = e->FindClass("android/util/Log");
  e->CallStaticVoidMethod(type, e->GetStaticMethodID(type, "standInClear", "()V"));
  e->DeleteLocalRef(type);
}

// A host activity as Android would make it: constructed, then onCreate.
// Returns a global reference.
inline jobject createActivity() {
  JNIEnv* e = env();
  jclass type = e->FindClass(platform::kHostActivityClass);
  jobject activity = e->NewObject(type, e->GetMethodID(type, "<init>", "()V"));
  e->CallVoidMethod(activity, e->GetMethodID(type, "onCreate", "(Landroid/os/Bundle;)V"), nullptr);
  jobject global = e->NewGlobalRef(activity);
  e->DeleteLocalRef(activity);
  e->DeleteLocalRef(type);
  return global;
}

inline void destroyActivity(jobject activity) {
  JNIEnv* e = env();
  jclass type = e->GetObjectClass(activity);
  e->CallVoidMethod(activity, e->GetMethodID(type, "onDestroy", "()V"));
  e->DeleteLocalRef(type);
  e->DeleteGlobalRef(activity);
}

inline int finishCalls(jobject activity) {
  JNIEnv* e = env();
  jclass type = e->GetObjectClass(activity);
  int calls = e->CallIntMethod(activity, e->GetMethodID(type, "standInFinishCalls", "()I"));
  e->DeleteLocalRef(type);
  return calls;
}

inline std::u16string u(const std::string& utf8) { return platform::utf16FromUtf8(utf8); }

}  // namespace java_host
