#pragma once
// Whether this build can talk to a Java VM: only when the JNI headers are on
// the include path (the NDK always; a desktop only with a JDK). Without them
// the bridge and the embedded VM are stubs that refuse with a log line.
#if __has_include(<jni.h>)
#include <jni.h>
#define TOVELARK_HAS_JNI 1
#else
#define TOVELARK_HAS_JNI 0
#endif
