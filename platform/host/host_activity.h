#pragma once
// The app's Java host activity and the static "()V" methods the game calls on it.

namespace platform {

// JNI spelling (slashes); the Java side is
// android/app/src/main/java/com/tovelark/game/TovelarkActivity.java.
inline constexpr const char* kHostActivityClass = "com/tovelark/game/TovelarkActivity";

inline constexpr const char* kShowKidozFeed = "showKidozFeed";
inline constexpr const char* kHideKidozFeed = "hideKidozFeed";
inline constexpr const char* kShowKidozInterstitial = "showKidozInterstitial";

// Analytics, one set of methods per service: "()V" to start, texts to log.
inline constexpr const char* kInitGoogleAnalytics = "initGoogleAnalytics";          // ()V
inline constexpr const char* kLogGoogleAnalyticsEvent = "logGoogleAnalyticsEvent";  // (String, String, String, long)
inline constexpr const char* kInitFlurry = "initFlurry";                            // ()V
inline constexpr const char* kLogFlurryEvent = "logFlurryEvent";  // (String name, String[] key, value, key, value ...)

// The game ended its own run: the activity finishes ("()V").
inline constexpr const char* kFinishFromGame = "finishFromGame";

// The class whose native methods carry the audio focus and the cutout's
// safe insets to the game (platform/host/host_notices.h).
inline constexpr const char* kGameNoticesClass = "com/tovelark/game/GameNotices";

}  // namespace platform
