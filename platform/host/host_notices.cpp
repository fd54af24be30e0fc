/*
 * Hands values from the host's threads to the game's loop through one slot per kind, all under a
 * single mutex. Writers overwrite a slot unchecked; takers empty it under the lock and check the
 * value afterwards. A second take with no new notice between gives nothing.
 */
#include "platform/host/host_notices.h"

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"

namespace platform {
namespace {

struct Notices {
  std::mutex lock;
  std::optional<int> focus;
  std::optional<SafeInsetsPixels> insets;
};

Notices& notices() {
  static Notices kept;
  return kept;
}

}  // namespace

void noteAudioFocus(int focusFromHost) {
  std::lock_guard<std::mutex> hold(notices().lock);
  notices().focus = focusFromHost;
}

void noteSafeInsets(SafeInsetsPixels insets) {
  std::lock_guard<std::mutex> hold(notices().lock);
  notices().insets = insets;
}

std::optional<HostAudioFocus> takeAudioFocus() {
  // Declared outside the locked block, so the logging below never keeps a noting thread waiting.
  std::optional<int> focus;
  {
    std::lock_guard<std::mutex> hold(notices().lock);
    focus.swap(notices().focus);
  }
  if (!focus) return std::nullopt;
  if (*focus < 0 || *focus > 2) {
    engine::log("host: audio focus %d is none of 0, 1, 2; dropped", *focus);
    return std::nullopt;
  }
  return HostAudioFocus(*focus);
}

std::optional<SafeInsetsPixels> takeSafeInsets() {
  std::optional<SafeInsetsPixels> insets;
  {
    std::lock_guard<std::mutex> hold(notices().lock);
    insets.swap(notices().insets);
  }
  if (insets)
    for (int* side : {&insets->left, &insets->top, &insets->right, &insets->bottom}) *side = std::max(0, *side);
  return insets;
}

}  // namespace platform
