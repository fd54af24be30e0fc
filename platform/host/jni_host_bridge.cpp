// The host bridge over JNI. Every failure is contained here: the caller gets
// false and the VM is left with no pending exception.
#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "platform/host/host_activity.h"
#include "platform/host/host_bridge.h"
#include "platform/host/jni_support.h"
#include "platform/host/utf16.h"

namespace platform {
namespace {

#if TOVELARK_HAS_JNI

// Drops a pending Java exception; says whether there was one.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// Java strings from UTF-8 through UTF-16: NewStringUTF wants modified UTF-8,
// and Android's checks abort on anything else (a 4-byte sequence, a stray byte).
jstring javaString(JNIEnv* env, const std::string& utf8) {
  std::u16string utf16 = utf16FromUtf8(utf8);
  return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), jsize(utf16.size()));
}

// Local references of the converted arguments, released after the call.
class JavaArguments {
 public:
  JavaArguments(JNIEnv* env, const std::vector<HostArgument>& arguments) : env_(env) {
    for (const auto& argument : arguments) {
      jvalue value{};
      if (const auto* text = std::get_if<std::string>(&argument)) {
        value.l = keep(javaString(env, *text));
      } else if (const auto* number = std::get_if<long long>(&argument)) {
        value.j = jlong(*number);
      } else {
        const auto& texts = std::get<std::vector<std::string>>(argument);
        jclass stringType = env->FindClass("java/lang/String");
        jobjectArray array = stringType ? env->NewObjectArray(jsize(texts.size()), stringType, nullptr) : nullptr;
        if (stringType) env->DeleteLocalRef(stringType);
        for (size_t i = 0; array && i < texts.size(); ++i) {
          jstring element = javaString(env, texts[i]);
          env->SetObjectArrayElement(array, jsize(i), element);
          env->DeleteLocalRef(element);
        }
        value.l = keep(array);
      }
      values_.push_back(value);
    }
  }
  ~JavaArguments() {
    for (jobject local : locals_) env_->DeleteLocalRef(local);
  }
  // False when the VM could not make one of them (out of memory).
  bool ok() const { return ok_; }
  const jvalue* values() const { return values_.data(); }

 private:
  jobject keep(jobject local) {
    if (local)
      locals_.push_back(local);
    else
      ok_ = false;
    return local;
  }

  JNIEnv* env_;
  std::vector<jvalue> values_;
  std::vector<jobject> locals_;
  bool ok_ = true;
};

// The host activity class as JNI_OnLoad found it, and its method ids by
// name and signature; valid on every thread.
struct BoundHost {
  std::mutex lock;
  jclass type = nullptr;  // a global reference
  std::map<std::pair<std::string, std::string>, jmethodID> methods;
};

BoundHost& boundHost() {
  static BoundHost bound;
  return bound;
}

// The host's methods and their signatures, looked up with the class.
const std::pair<const char*, const char*> kHostMethods[] = {
    {kShowKidozFeed, "()V"},
    {kHideKidozFeed, "()V"},
    {kShowKidozInterstitial, "()V"},
    {kInitGoogleAnalytics, "()V"},
    {kInitFlurry, "()V"},
    {kLogGoogleAnalyticsEvent, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V"},
    {kLogFlurryEvent, "(Ljava/lang/String;[Ljava/lang/String;)V"},
    {kFinishFromGame, "()V"},
};

// The bound class's method, looked up now if it was not then; null if none.
jmethodID boundMethod(JNIEnv* env, jclass type, const std::string& name, const std::string& signature) {
  BoundHost& bound = boundHost();
  std::lock_guard<std::mutex> hold(bound.lock);
  auto key = std::make_pair(name, signature);
  if (auto it = bound.methods.find(key); it != bound.methods.end()) return it->second;
  jmethodID method = env->GetStaticMethodID(type, name.c_str(), signature.c_str());
  if (method) bound.methods.emplace(key, method);
  return method;
}

// The class to call: the bound one under its name, else a lookup now (a
// local reference, which `owned` says the caller must delete).
jclass classFor(JNIEnv* env, const std::string& className, bool* owned) {
  *owned = false;
  {
    BoundHost& bound = boundHost();
    std::lock_guard<std::mutex> hold(bound.lock);
    if (bound.type && className == kHostActivityClass) return bound.type;
  }
  *owned = true;
  return env->FindClass(className.c_str());
}

class JniHostBridge final : public HostBridge {
 public:
  explicit JniHostBridge(JavaVM* vm) : vm_(vm) {}

  bool callStaticVoid(const std::string& className, const std::string& methodName) override {
    return callStatic(className, methodName, {});
  }

  bool callStatic(const std::string& className, const std::string& methodName,
                  const std::vector<HostArgument>& arguments) override {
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
    bool called = call(env, className, methodName, arguments);
    if (attachedHere) vm_->DetachCurrentThread();
    return called;
  }

 private:
  static bool call(JNIEnv* env, std::string className, const std::string& methodName,
                   const std::vector<HostArgument>& arguments) {
    // JNI functions must not run over a pending exception; it is not ours to
    // keep, and leaving it would break the next Java call anyway.
    if (clearException(env))
      engine::log("host call %s: cleared a Java exception left by earlier code", methodName.c_str());
    std::replace(className.begin(), className.end(), '.', '/');  // accept "a.b.C" too
    bool owned = false;
    jclass type = classFor(env, className, &owned);
    if (!type) {
      clearException(env);
      engine::log("host call %s: class %s not found", methodName.c_str(), className.c_str());
      return false;
    }
    auto dropType = [&] {
      if (owned) env->DeleteLocalRef(type);
    };
    std::string signature = jniSignature(arguments);
    jmethodID method = owned ? env->GetStaticMethodID(type, methodName.c_str(), signature.c_str())
                             : boundMethod(env, type, methodName, signature);
    if (!method) {
      clearException(env);
      dropType();
      engine::log("host call %s: no static method %s%s on %s", methodName.c_str(), methodName.c_str(),
                  signature.c_str(), className.c_str());
      return false;
    }
    {
      JavaArguments values(env, arguments);
      if (!values.ok()) {
        clearException(env);
        dropType();
        engine::log("host call %s: the Java VM could not take its arguments", methodName.c_str());
        return false;
      }
      env->CallStaticVoidMethodA(type, method, values.values());
    }
    if (clearException(env)) engine::log("host call %s: the Java method threw; cleared", methodName.c_str());
    dropType();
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
    return callStatic(className, methodName, {});
  }
  bool callStatic(const std::string&, const std::string& methodName, const std::vector<HostArgument>&) override {
    engine::log("host call %s: %s", methodName.c_str(), why_);
    return false;
  }

 private:
  const char* why_;
};

}  // namespace

#if TOVELARK_HAS_JNI
bool bindHostClass(JavaVM* vm) {
  JNIEnv* env = nullptr;
  if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) return false;
  jclass local = env->FindClass(kHostActivityClass);
  if (!local) {
    clearException(env);
    engine::log("host: class %s not found; host calls look it up each time", kHostActivityClass);
    return false;
  }
  BoundHost& bound = boundHost();
  std::lock_guard<std::mutex> hold(bound.lock);
  if (bound.type) env->DeleteGlobalRef(bound.type);  // loaded again: the newest class
  bound.type = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  bound.methods.clear();
  for (const auto& [name, signature] : kHostMethods) {
    jmethodID method = env->GetStaticMethodID(bound.type, name, signature);
    if (method)
      bound.methods.emplace(std::make_pair(std::string(name), std::string(signature)), method);
    else if (clearException(env))
      engine::log("host: %s has no static method %s%s", kHostActivityClass, name, signature);
  }
  return bound.type != nullptr;
}
#else
bool bindHostClass(JavaVM*) { return false; }
#endif

std::unique_ptr<HostBridge> makeJniHostBridge(JavaVM* vm) {
#if TOVELARK_HAS_JNI
  if (vm) return std::make_unique<JniHostBridge>(vm);
  return std::make_unique<RefusingHostBridge>("no Java VM");
#else
  return std::make_unique<RefusingHostBridge>("this build has no Java support");
#endif
}

}  // namespace platform
