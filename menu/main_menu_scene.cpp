#include "menu/main_menu_scene.h"

#include "app/analytics_events.h"
#include "app/jni_helpers.h"
#include "app/screens.h"
#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine/app/transition.h"
#include "engine/assets/sprite_frame_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/input/event_listener.h"
#include "engine/input/key_codes.h"
#include "menu/menu_events.h"
#include "menu/showcase_draw.h"

using engine::AudioEngine;
using engine::Button;
using engine::Director;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {
constexpr const char* kMenuMusic = "audio/bg_common.mp3";
constexpr const char* kClick = "audio/button.mp3";
// The character stands right of the centre and low, by fractions of the
// background's box, and steps through its nine frames.
constexpr float kCharacterRight = 0.25f, kCharacterDown = 0.2f;
constexpr int kCharacterFrames = 9;
constexpr float kCharacterFrameSeconds = 0.08f;
// The play buttons below the centre, by fractions of the background's height;
// the second one pulses above everything but the gate.
constexpr float kFirstPlayDown = 0.094f, kSecondPlayDown = 0.17f, kPulseScale = 1.1f;
constexpr int kSecondPlayZ = 10;
// The showcase picture over its button, the info button between them.
constexpr int kShowcaseZ = 9, kShowcaseButtonZ = 4, kInfoZ = 5;
}  // namespace

engine::Scene* MainMenuScene::createScene() { return newScreenScene(ScreenName::kMainMenu); }
MainMenuScene* MainMenuScene::create() { return engine::createAutoreleased<MainMenuScene>(); }

bool MainMenuScene::init() {
  if (!Layer::init()) return false;
  JniHelpers::hideKidozFeed();
  Size visible = Director::getInstance().getVisibleSize();
  float vw = visible.width, vh = visible.height;

  buildMusic();
  auto& frames = Director::getInstance().getSpriteFrameCache();
  frames.removeSpriteFrames();
  frames.addSpriteFramesWithFile("game_7/7_ch3.plist", "game_7/7_ch3.png");

  background_ = engine::Sprite::create("mainMenu/bg_mainMenu.png");
  background_->setPosition(vw / 2, vh / 2);
  addChild(background_, 0);

  buildCharacter(vw, vh);
  buildPlayButtons(vw, vh);
  buildShowcase();
  buildInfoButton(vh);
  fn_buildLockScreen(vw, vh);
  safeArea_.keep({showcasePicture_, showcaseButton_});
  safeArea_.keep({infoButton_});
  safeArea_.keep({lockClose_});
  buildKeyListener();
  return true;
}

// Every visit starts the menu tune from its beginning.
void MainMenuScene::buildMusic() {
  AudioEngine& audio = AudioEngine::getInstance();
  audio.setBackgroundMusicVolume(1.0f);
  audio.stopBackgroundMusic();
  audio.preloadBackgroundMusic(kMenuMusic);
  audio.playBackgroundMusic(kMenuMusic, true);
}

void MainMenuScene::buildCharacter(float vw, float vh) {
  Size bg = background_->getBoundingBox().size;
  character_ = engine::Sprite::createWithSpriteFrameName("7_ch3_1.png");
  character_->setPosition(vw / 2 + kCharacterRight * bg.width, vh / 2 - kCharacterDown * bg.height);
  addChild(character_, 0);
  auto* animation = engine::Animation::createFromPattern("7_ch3_%d.png", 1, kCharacterFrames, kCharacterFrameSeconds);
  character_->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void MainMenuScene::buildPlayButtons(float vw, float vh) {
  Size bg = background_->getBoundingBox().size;
  auto play = [this](Node* sender) { bn_play_tapped(sender); };

  // Each play button sits in a menu of its own at the origin.
  auto addPlayButton = [&](const char* normal, const char* pressed, float y, int z) {
    auto* item = engine::MenuItemImage::create(normal, pressed, play);
    item->setPosition(vw / 2, y);
    auto* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(item);
    addChild(menu, z);
    return item;
  };
  addPlayButton("mainMenu/bn_play_1.png", "mainMenu/bn_play_2.png", vh / 2 - kFirstPlayDown * bg.height, 0);
  auto* second =
      addPlayButton("mainMenu/bn_play.png", "mainMenu/bn_play.png", vh / 2 - kSecondPlayDown * bg.height, kSecondPlayZ);
  second->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(0.5, kPulseScale), engine::ScaleTo::create(0.5, 1.0f)})));
}

void MainMenuScene::buildShowcase() {
  s_.showcaseNumber = drawShowcaseNumber();
  showcasePicture_ = engine::Sprite::create(showcasePicturePath(s_.showcaseNumber));
  Size box = showcasePicture_->getBoundingBox().size;
  showcasePicture_->setPosition(box.width / 2, box.height / 2);  // lower-left corner at the origin
  addChild(showcasePicture_, kShowcaseZ);

  // Drawn below the picture, but it takes the touches over its own area.
  showcaseButton_ = Button::create("mainMenu/holder.png", "mainMenu/holder.png");
  showcaseButton_->setPosition(showcasePicture_->getPosition());
  showcaseButton_->addTouchEventListener(
      [this](Node* sender, Button::TouchEvent event) { bn_showcase_touched(sender, event); });
  addChild(showcaseButton_, kShowcaseButtonZ);
}

void MainMenuScene::buildInfoButton(float vh) {
  infoButton_ = Button::create("mainMenu/bn_info.png", "mainMenu/bn_info.png");
  Size content = infoButton_->getContentSize();
  infoButton_->setPosition(content.width / 2, vh - content.height / 2);  // the top-left corner
  infoButton_->addTouchEventListener(
      [this](Node* sender, Button::TouchEvent event) { bn_info_touched(sender, event); });
  addChild(infoButton_, kInfoZ);
}

void MainMenuScene::buildKeyListener() {
  auto* listener = engine::KeyListener::create();
  listener->onKeyReleased = [this](int keyCode) { onKeyReleased(keyCode); };
  Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener, this);
}

void MainMenuScene::bn_play_tapped(Node*) {
  AudioEngine::getInstance().playEffect(kClick);
  // The activity takes the music over; the director refuses a second change
  // while this one runs, so a second press during the page turn does nothing.
  Director::getInstance().replaceScene(engine::TransitionPageTurn::create(1, newActivityScene(1), false));
}

// The parents' entry points act the moment the finger goes down.
void MainMenuScene::bn_showcase_touched(Node*, Button::TouchEvent event) {
  if (event != Button::TouchEvent::Began) return;
  analytics::logBoth(menu_events::kCategory, menu_events::kButtonTap, menu_events::kShowcaseTapped);
  AudioEngine::getInstance().playEffect(kClick);
  s_.gatePurpose = 1;
  fn_showLockScreen();
}

void MainMenuScene::bn_info_touched(Node*, Button::TouchEvent event) {
  if (event != Button::TouchEvent::Began) return;
  analytics::logBoth(menu_events::kCategory, menu_events::kButtonTap, menu_events::kInfoTapped);
  AudioEngine::getInstance().playEffect(kClick);
  s_.gatePurpose = 2;
  bn_more_tapped();
}

void MainMenuScene::bn_more_tapped() {
  AudioEngine::getInstance().playEffect(kClick);
  fn_showLockScreen();
}

void MainMenuScene::onKeyReleased(int keyCode) {
  engine::log("Key with keycode %d pressed", keyCode);
  if (keyCode != engine::kKeyBack) return;
  // Back dismisses the topmost overlay first, as the close button does.
  if (lockScreen_->isVisible()) {
    bn_close_tapped();
    return;
  }
  // This layer's own listeners only: nothing of the menu answers any more.
  Director::getInstance().getEventDispatcher().pauseEventListenersForTarget(this, false);
  AudioEngine::getInstance().playEffect(kClick);
  Director::getInstance().end();
}
