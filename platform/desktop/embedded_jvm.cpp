// A Java VM inside this process, from the machine's JDK, loaded with dlopen so
// that nothing links against libjvm and the game runs where no JDK exists.
#include <dlfcn.h>
#include <glob.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/host/host_bridge.h"
#include "platform/host/jni_support.h"

namespace platform {

#if TOVELARK_HAS_JNI

namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);
using GetCreatedJavaVms = jint (*)(JavaVM**, jsize, jsize*);

// JAVA_HOME first, then Debian's JDK 17, then any JDK under /usr/lib/jvm.
std::vector<std::string> libjvmCandidates() {
  std::vector<std::string> paths;
  if (const char* home = std::getenv("JAVA_HOME"); home && *home)
    paths.push_back(std::string(home) + "/lib/server/libjvm.so");
  paths.push_back("/usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so");
  glob_t found{};
  if (glob("/usr/lib/jvm/*/lib/server/libjvm.so", 0, nullptr, &found) == 0)
    for (size_t i = 0; i < found.gl_pathc; ++i) paths.push_back(found.gl_pathv[i]);
  globfree(&found);
  return paths;
}

struct Libjvm {
  std::string path;
  CreateJavaVm create = nullptr;
  GetCreatedJavaVms created = nullptr;
};

Libjvm loadLibjvm() {
  for (const auto& path : libjvmCandidates()) {
    if (access(path.c_str(), R_OK) != 0) continue;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);  // kept open for the process
    if (!library) {
      engine::log("java: cannot load %s: %s", path.c_str(), dlerror());
      continue;
    }
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    auto created = reinterpret_cast<GetCreatedJavaVms>(dlsym(library, "JNI_GetCreatedJavaVMs"));
    if (create) return {path, create, created};
    engine::log("java: %s has no JNI_CreateJavaVM", path.c_str());
  }
  return {};
}

JavaVM* createVm(const Libjvm& libjvm, const std::string& classPath) {
  if (libjvm.created) {  // someone in this process may have started one already
    JavaVM* existing = nullptr;
    jsize count = 0;
    if (libjvm.created(&existing, 1, &count) == JNI_OK && count > 0) return existing;
  }
  std::string classPathOption = "-Djava.class.path=" + classPath;
  // -Xrs: the VM leaves SIGINT/SIGTERM/SIGQUIT to the game; the rest keeps a
  // test VM small and free of files in /tmp.
  const char* fixed[] = {"-Xrs", "-Xmx64m", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
  std::vector<JavaVMOption> options;
  options.push_back({const_cast<char*>(classPathOption.c_str()), nullptr});
  for (const char* option : fixed) options.push_back({const_cast<char*>(option), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_TRUE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  jint result = libjvm.create(&vm, reinterpret_cast<void**>(&env), &args);
  if (result != JNI_OK) {
    engine::log("java: cannot start a VM from %s (error %d)", libjvm.path.c_str(), result);
    return nullptr;
  }
  return vm;
}

}  // namespace

JavaVM* startEmbeddedJvm(const std::string& classPath) {
  static std::mutex mutex;
  static bool tried = false;
  static JavaVM* vm = nullptr;
  static std::string startedWith;
  std::lock_guard<std::mutex> lock(mutex);
  if (tried) {
    if (vm && classPath != startedWith)
      engine::log("java: the VM already runs with class path %s; %s is not added", startedWith.c_str(),
                  classPath.c_str());
    return vm;
  }
  tried = true;  // a VM that failed to start cannot be started again in this process
  Libjvm libjvm = loadLibjvm();
  if (!libjvm.create) {
    engine::log("java: no JDK found (set JAVA_HOME); running without a Java VM");
    return nullptr;
  }
  vm = createVm(libjvm, classPath);
  startedWith = classPath;
  return vm;
}

#else  // no JNI headers in this build

JavaVM* startEmbeddedJvm(const std::string& classPath) {
  engine::log("java: this build has no Java support; running without a Java VM");
  return nullptr;
}

#endif

}  // namespace platform
