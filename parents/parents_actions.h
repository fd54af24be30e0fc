#pragma once
// What the parents' screens do alike: the button sound, opening the privacy
// page, the fades between the screens and back to the main menu, and the
// key-press listener that logs every key and closes on the back key.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "parents/corner_menu.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace parents {

// Fade colours of the moves between the screens.
constexpr engine::Color3B kToCatalogue{0, 165, 249};
constexpr engine::Color3B kToFocusAreas{153, 102, 255};
constexpr engine::Color3B kToMainMenu{255, 255, 255};

void playButtonSound();
// The button sound, then the page in the system browser; the screen stays.
void openPrivacyPage(const std::string& address);
// Replaces the running screen under a one-second fade through `colour`.
void fadeTo(engine::Scene* scene, engine::Color3B colour);
// Close: hides the close, privacy and other corner buttons (in that order),
// plays the button sound and fades to the main menu through white.
void closeToMainMenu(const CornerButtons& buttons);
// Logs "Key with keycode %d pressed" on every key press, then runs `onBack`
// for the back key. Nothing happens on release.
void listenForKeyPresses(engine::Node* layer, std::function<void()> onBack);

}  // namespace parents
