#pragma once
// The app's Java host activity and the static "()V" methods the game calls on it.

namespace platform {

// JNI spelling (slashes); the Java side is android/src/com/tovelark/game/TovelarkActivity.java.
inline constexpr const char* kHostActivityClass = "com/tovelark/game/TovelarkActivity";

inline constexpr const char* kShowKidozFeed = "showKidozFeed";
inline constexpr const char* kHideKidozFeed = "hideKidozFeed";
inline constexpr const char* kShowKidozInterstitial = "showKidozInterstitial";

}  // namespace platform
