// The native entry points of libmain.so, which SDL's Java activity loads:
// JNI_OnLoad receives the Java VM when the library is loaded, and SDL_main
// runs the game on SDL's thread. JNI_OnLoad also looks the host class up and
// registers its native methods.
#include <SDL.h>

#include "phone/phone_game.h"
#include "platform/host/host_notices.h"
#include "platform/host/jni_support.h"

namespace {
JavaVM* g_vm = nullptr;
}  // namespace

#define TOVELARK_EXPORT extern "C" __attribute__((visibility("default")))

#if TOVELARK_HAS_JNI
TOVELARK_EXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  g_vm = vm;
  // This thread finds the app's classes; SDL's and other native threads do not.
  platform::bindHostClass(vm);
  platform::registerHostNatives(vm);
  return JNI_VERSION_1_6;
}
#endif

TOVELARK_EXPORT int SDL_main(int argc, char* argv[]) { return runPhoneGame(readPhoneGameOptions(argc, argv), g_vm); }
