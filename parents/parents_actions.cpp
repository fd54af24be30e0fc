/*
 * Carries out what a tap or key press on the parents' screens leads to, through the engine's
 * singletons; no state is kept here between calls. Each move to another screen goes through
 * fadeTo, which wraps the new scene in a transition and gives it to the director.
 */
#include "parents/parents_actions.h"

#include "app/screens.h"
#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/app/transition.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/input/event_listener.h"
#include "engine/input/key_codes.h"

namespace parents {

void playButtonSound() { engine::AudioEngine::getInstance().playEffect("audio/button.mp3"); }

void openPrivacyPage(const std::string& address) {
  playButtonSound();
  // The sound has already played, so a tap without an address is still heard.
  if (address.empty()) {
    engine::log("no privacy-policy address in the catalogue data; nothing opened");
    return;
  }
  if (engine::Application* app = engine::Application::getInstance()) app->openURL(address);
}

void fadeTo(engine::Scene* scene, engine::Color3B colour) {
  engine::Director::getInstance().replaceScene(engine::TransitionFade::create(1, scene, colour));
}

void closeToMainMenu(const CornerButtons& buttons) {
  // The three pointers are used unchecked, so a screen must have its corner buttons built before
  // it can close.
  buttons.close->setVisible(false);
  buttons.privacy->setVisible(false);
  buttons.other->setVisible(false);
  playButtonSound();
  fadeTo(newScreenScene(ScreenName::kMainMenu), kToMainMenu);
}

void listenForKeyPresses(engine::Node* layer, std::function<void()> onBack) {
  auto* listener = engine::KeyListener::create();
  listener->onKeyPressed = [onBack = std::move(onBack)](int keyCode) {
    engine::log("Key with keycode %d pressed", keyCode);
    // An empty onBack is allowed: the key is then only logged.
    if (keyCode == engine::kKeyBack && onBack) onBack();
  };
  engine::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener, layer);
}

}  // namespace parents
