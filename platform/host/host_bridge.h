#pragma once
// Calls into the host activity (the app's Java side): static methods that
// take nothing and return nothing ("()V"). A missing class or method makes
// the call do nothing; no Java exception is left pending.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#ifdef __ANDROID__
#include <jni.h>  // the NDK names the VM type differently; take its own
#else
typedef struct JavaVM_ JavaVM;  // as OpenJDK's jni.h declares it
#endif

namespace platform {

// One argument of a host call, as Java sees it: a text (String), an integer
// (long) or a list of texts (String[]).
using HostArgument = std::variant<std::string, long long, std::vector<std::string>>;

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // `className` in JNI spelling ("com/tovelark/game/TovelarkActivity"; dots
  // are accepted too). Returns whether the method was found and called; an
  // exception thrown by the method is cleared and still counts as called.
  virtual bool callStaticVoid(const std::string& className, const std::string& methodName) = 0;
  // A static method that takes `arguments` and returns nothing; its JNI
  // signature follows from them, e.g. "(Ljava/lang/String;J)V". Bridges that
  // cannot pass arguments refuse (false) unless there are none.
  virtual bool callStatic(const std::string& className, const std::string& methodName,
                          const std::vector<HostArgument>& arguments) {
    return arguments.empty() && callStaticVoid(className, methodName);
  }
};

// The JNI signature of a static method taking `arguments` and returning nothing.
std::string jniSignature(const std::vector<HostArgument>& arguments);

// Looks the host activity class (kHostActivityClass) and its methods up once
// and keeps a global reference to the class. Call it from JNI_OnLoad: only
// there (and on Java's own threads) does FindClass see the app's classes;
// host calls from any thread use what it found. False (logged) when the
// class is missing; the bridge then looks classes up on each call.
bool bindHostClass(JavaVM* vm);

// Through a running Java VM (the app's on Android; an embedded one elsewhere).
// Texts pass as UTF-16, so any UTF-8 (bad bytes become U+FFFD) is safe.
// A thread not yet known to the VM is attached for the call and detached after.
// Failures log one line. A null `vm` gives a bridge that refuses every call.
std::unique_ptr<HostBridge> makeJniHostBridge(JavaVM* vm);
// Desktop without a JVM: logs each call and tells the listener (which draws the
// ad placeholders).
using HostCallListener = void (*)(const std::string& methodName, void* context);
std::unique_ptr<HostBridge> makeDesktopHostBridge(HostCallListener listener = nullptr, void* context = nullptr);

// Starts a Java VM in this process from the machine's JDK (libjvm found through
// JAVA_HOME or the usual Debian folders), with `classPath`. Only one VM can
// exist per process: later calls return the same VM. Null (with a log line)
// when no JDK is found.
JavaVM* startEmbeddedJvm(const std::string& classPath);

}  // namespace platform
