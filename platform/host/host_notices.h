#pragma once
// What the host activity tells the game from its own threads (Android's UI
// thread): the audio focus and the display cutout's safe insets. Each is kept
// here, the latest value winning, until the game's loop takes it on its own
// thread, so no call from Java ever waits for the game.
#include <optional>

#include "platform/host/host_bridge.h"

namespace platform {

// As the host passes it: 0 full, 1 ducked, 2 lost.
enum class HostAudioFocus { Full = 0, Ducked = 1, Lost = 2 };

// In the window's pixels, from its edges.
struct SafeInsetsPixels {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const SafeInsetsPixels&) const = default;
};

// Any thread. Nothing is logged here: the game's log belongs to its thread.
void noteAudioFocus(int focusFromHost);
void noteSafeInsets(SafeInsetsPixels insets);
// The game's thread: what came since the last take, if anything. A focus
// other than 0, 1, 2 is logged and dropped; negative insets count as 0.
std::optional<HostAudioFocus> takeAudioFocus();
std::optional<SafeInsetsPixels> takeSafeInsets();

// The host class's native methods ("nativeAudioFocus(I)V",
// "nativeSafeInsets(IIII)V" on com/tovelark/game/GameNotices), registered
// from JNI_OnLoad. False (logged) when the class is missing.
bool registerHostNatives(JavaVM* vm);

}  // namespace platform
