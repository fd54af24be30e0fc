// The host bridge over JNI. Every failure is contained here: the caller gets
// false and the VM is left with no pending exception.
#include <algorithm>

#include "engine/core/log.h"
#include "platform/host/host_bridge.h"
#include "platform/host/jni_support.h"

namespace platform {
namespace {

#if TOVELARK_HAS_JNI

// Drops a pending Java exception; says whether there was one.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

class JniHostBridge final : public HostBridge {
 public:
  explicit JniHostBridge(JavaVM* vm) : vm_(vm) {}

  bool callStaticVoid(const std::string& className, const std::string& methodName) override {
    JNIEnv* env = nullptr;
    bool attachedHere = false;
    jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
#ifdef __ANDROID__
      state = vm_->AttachCurrentThread(&env, nullptr);
#else
      state = vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
      attachedHere = state == JNI_OK;
    }
    if (state != JNI_OK || !env) {
      engine::log("host call %s: no Java environment on this thread (error %d)", methodName.c_str(), state);
      return false;
    }
    bool called = call(env, className, methodName);
    if (attachedHere) vm_->DetachCurrentThread();
    return called;
  }

 private:
  static bool call(JNIEnv* env, std::string className, const std::string& methodName) {
    // JNI functions must not run over a pending exception; it is not ours to
    // keep, and leaving it would break the next Java call anyway.
    if (clearException(env)) engine::log("host call %s: cleared a Java exception left by earlier code", methodName.c_str());
    std::replace(className.begin(), className.end(), '.', '/');  // accept "a.b.C" too
    jclass type = env->FindClass(className.c_str());
    if (!type) {
      clearException(env);
      engine::log("host call %s: class %s not found", methodName.c_str(), className.c_str());
      return false;
    }
    jmethodID method = env->GetStaticMethodID(type, methodName.c_str(), "()V");
    if (!method) {
      clearException(env);
      env->DeleteLocalRef(type);
      engine::log("host call %s: no static method %s()V on %s", methodName.c_str(), methodName.c_str(),
                  className.c_str());
      return false;
    }
    env->CallStaticVoidMethod(type, method);
    if (clearException(env)) engine::log("host call %s: the Java method threw; cleared", methodName.c_str());
    env->DeleteLocalRef(type);
    return true;
  }

  JavaVM* vm_;
};

#endif  // TOVELARK_HAS_JNI

// Without a VM (or without JNI in this build) every call is refused.
class RefusingHostBridge final : public HostBridge {
 public:
  explicit RefusingHostBridge(const char* why) : why_(why) {}
  bool callStaticVoid(const std::string& className, const std::string& methodName) override {
    engine::log("host call %s: %s", methodName.c_str(), why_);
    return false;
  }

 private:
  const char* why_;
};

}  // namespace

std::unique_ptr<HostBridge> makeJniHostBridge(JavaVM* vm) {
#if TOVELARK_HAS_JNI
  if (vm) return std::make_unique<JniHostBridge>(vm);
  return std::make_unique<RefusingHostBridge>("no Java VM");
#else
  return std::make_unique<RefusingHostBridge>("this build has no Java support");
#endif
}

}  // namespace platform
