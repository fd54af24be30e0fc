// The host class's native methods, registered by hand from JNI_OnLoad: the
// library exports nothing but its two entry points, and each call only
// leaves a notice for the game's loop.
#include "engine/core/log.h"
#include "platform/host/host_activity.h"
#include "platform/host/host_notices.h"
#include "platform/host/jni_support.h"

namespace platform {

#if TOVELARK_HAS_JNI
namespace {

void JNICALL audioFocus(JNIEnv*, jclass, jint focus) { noteAudioFocus(int(focus)); }

void JNICALL safeInsets(JNIEnv*, jclass, jint left, jint top, jint right, jint bottom) {
  noteSafeInsets({int(left), int(top), int(right), int(bottom)});
}

}  // namespace

bool registerHostNatives(JavaVM* vm) {
  JNIEnv* env = nullptr;
  if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) return false;
  jclass type = env->FindClass(kGameNoticesClass);
  if (!type) {
    env->ExceptionClear();
    engine::log("host: class %s not found; the audio focus and the cutout stay unknown", kGameNoticesClass);
    return false;
  }
  const JNINativeMethod methods[] = {
      {const_cast<char*>("nativeAudioFocus"), const_cast<char*>("(I)V"), reinterpret_cast<void*>(audioFocus)},
      {const_cast<char*>("nativeSafeInsets"), const_cast<char*>("(IIII)V"), reinterpret_cast<void*>(safeInsets)},
  };
  bool ok = env->RegisterNatives(type, methods, jint(sizeof methods / sizeof methods[0])) == JNI_OK;
  if (!ok) {
    env->ExceptionClear();
    engine::log("host: the native methods of %s could not be registered", kGameNoticesClass);
  }
  env->DeleteLocalRef(type);
  return ok;
}

#else

bool registerHostNatives(JavaVM*) { return false; }

#endif

}  // namespace platform
