#include "activities/activity_scene.h"

#include "activities/activity_ring.h"
#include "app/app_shell.h"
#include "app/jni_helpers.h"
#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "app/screens.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine/app/transition.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

using engine::AudioEngine;
using engine::CallFunc;
using engine::DelayTime;
using engine::Director;
using engine::MenuItemImage;
using engine::Sequence;

namespace {
constexpr int kBackKey = 6;
constexpr const char* kPageTurnSound = "audio/0_pageTurn.mp3";
constexpr const char* kClickSound = "audio/button.mp3";
constexpr int kRestoreTag = 3101;  // the delayed steps that turn controls back on

AudioEngine& audio() { return AudioEngine::getInstance(); }
}  // namespace

bool ActivityScene::init() {
  if (!Layer::init()) return false;
  if (values_.showsAdFeed) JniHelpers::showKidozFeed();
  checkAdPacing();

  engine::Size visible = Director::getInstance().getVisibleSize();
  vw = visible.width;
  vh = visible.height;
  audio().setBackgroundMusicVolume(1.0f);

  registerTouchListener();

  loadSheets();
  background_ = engine::Sprite::create(values_.background);
  background_->setPosition(vw / 2, vh / 2);
  addChild(background_, 1);
  buildBackgroundPieces();

  buildControlBar();
  buildField();
  setQuestionAndSoundEnabled(false);

  audio().preloadBackgroundMusic(kCommonTune);
  if (values_.ownTune) audio().preloadBackgroundMusic(values_.ownTune);
  int choice = AppShell::getDelegate()->musicChoice;
  if (values_.soundButtons) {
    sound1_->setVisible(choice == 1);
    sound2_->setVisible(choice != 1);
  }

  runIntro();

  auto* keys = engine::KeyListener::create();
  keys->onKeyReleased = [this](int code) { onKeyReleased(code); };
  Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(keys, this);
  return true;
}

// Every start reads both counters: four skips in a row, or two completions,
// earn an interstitial. Two completions are reset here; four skips stay
// until the next skip.
void ActivityScene::checkAdPacing() {
  auto& store = engine::KeyValueStore::getInstance();
  int skipped = store.getIntegerForKey(kAbortedCounterKey, 0);
  int completed = store.getIntegerForKey(kCompletedCounterKey, 0);
  if (skipped != 4 && completed != 2) return;
  if (completed == 2) AppShell::getDelegate()->incKidozCounterComplete();
  JniHelpers::showKidozInterstitial();
}

void ActivityScene::buildControlBar() {
  controlBar_ = engine::Menu::create();
  controlBar_->setPosition(0, 0);
  addChild(controlBar_, 10);
  auto item = [this](const char* picture, void (ActivityScene::*handler)(), float scale) {
    MenuItemImage* button =
        MenuItemImage::create(picture, picture, [this, handler](engine::Node*) { (this->*handler)(); });
    button->setScale(scale);
    controlBar_->addChild(button);
    return button;
  };
  prev_ = item("common/bn_prev.png", &ActivityScene::bn_prev_tapped, 0.8f);
  engine::Size p = prev_->getBoundingBox().size;
  prev_->setPosition(p.width / 1.5f, vh - p.height / 1.5f);

  next_ = item("common/bn_next.png", &ActivityScene::bn_next_tapped, 0.8f);
  engine::Size n = next_->getBoundingBox().size;
  next_->setPosition(vw - n.width / 1.5f, vh - n.height / 1.5f);

  home_ = item("common/bn_home.png", &ActivityScene::bn_home_tapped, 1.0f);
  home_->setPosition(prev_->getPositionX() + p.width / 2 + home_->getBoundingBox().size.width, prev_->getPositionY());

  question_ = item("common/bn_question.png", &ActivityScene::bn_repeat_tapped, 1.0f);
  question_->setPosition(next_->getPositionX() - n.width / 2 - question_->getBoundingBox().size.width,
                         next_->getPositionY());

  sound1_ = item("common/bn_sound1.png", &ActivityScene::bn_sound1_tapped, 1.0f);
  sound1_->setPosition(question_->getPositionX() - n.width / 2 - sound1_->getBoundingBox().size.width,
                       next_->getPositionY());
  sound2_ = item("common/bn_sound2.png", &ActivityScene::bn_sound2_tapped, 1.0f);
  sound2_->setPosition(question_->getPositionX() - n.width / 2 - sound2_->getBoundingBox().size.width,
                       next_->getPositionY());
  if (!values_.soundButtons) {
    sound1_->setVisible(false);
    sound2_->setVisible(false);
  }
}

void ActivityScene::runIntro() {
  std::vector<engine::DelayedCall> steps{{1.0, [this] { fn_playQn(); }},
                                         {values_.pauseBeforeTune, [this] { fn_playBG(); }}};
  for (engine::DelayedCall& step : introStepsAfterTune()) steps.push_back(std::move(step));
  engine::runAfter(this, std::move(steps));
}

void ActivityScene::registerTouchListener() {
  removeTouchListener();
  touchListener_ = engine::TouchListener::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
  touchListener_->onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
  touchListener_->onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t, TouchEnd::kLifted); };
  touchListener_->onTouchCancelled = [this](engine::Touch* t) { onTouchEnded(t, TouchEnd::kTakenAway); };
  Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void ActivityScene::removeTouchListener() {
  if (!touchListener_) return;
  Director::getInstance().getEventDispatcher().removeEventListener(touchListener_.get());
  touchListener_.reset();
}

void ActivityScene::registerTapListener() {
  if (tapListener_) Director::getInstance().getEventDispatcher().removeEventListener(tapListener_.get());
  tapListener_ = engine::TouchListener::create();
  tapListener_->setSwallowTouches(true);
  tapListener_->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
  Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(tapListener_.get(), this);
}

void ActivityScene::setQuestionAndSoundEnabled(bool enabled) {
  for (MenuItemImage* b : {question_, sound1_, sound2_})
    if (b) b->setEnabled(enabled);
}

void ActivityScene::setQuestionAndSoundOpacity(uint8_t opacity) {
  for (MenuItemImage* b : {question_, sound1_, sound2_})
    if (b) b->setOpacity(opacity);
}

void ActivityScene::restoreAfter(double seconds, std::function<void()> restore) {
  engine::runAfter(this, seconds, std::move(restore))->setTag(kRestoreTag);
}

void ActivityScene::duckAndSpeak(const std::string& voice) {
  restoreAfter(1.5, [this] { fn_resetBG(); });
  audio().setBackgroundMusicVolume(0.3f);
  audio().playEffect(voice);
}

// ---- question and music ----

void ActivityScene::fn_playQn() {
  audio().setEffectsVolume(2.0f);
  audio().playEffect(values_.question);
}

void ActivityScene::startTune() {
  bool own = values_.ownTune && AppShell::getDelegate()->musicChoice == 2;
  audio().playBackgroundMusic(own ? values_.ownTune : kCommonTune, true);
}

void ActivityScene::fn_playBG() {
  if (!awaitingMoveOn_) setQuestionAndSoundEnabled(true);  // completed before the tune: they stay off
  startTune();
}

void ActivityScene::bn_repeat_tapped() {
  setQuestionAndSoundEnabled(false);
  setQuestionAndSoundOpacity(127);
  audio().stopAllEffects();
  audio().setBackgroundMusicVolume(0.3f);
  audio().playEffect(replayedQuestion());
  restoreAfter(values_.replayTime, [this] { afterReplay(); });
}

void ActivityScene::fn_resetBG() {
  if (!awaitingMoveOn_) {  // a voice between completion and moving on brings back only the music
    setQuestionAndSoundEnabled(true);
    setQuestionAndSoundOpacity(255);
  }
  audio().setBackgroundMusicVolume(1.0f);
}

void ActivityScene::fn_resetBGonly() { audio().setBackgroundMusicVolume(1.0f); }

void ActivityScene::bn_sound1_tapped() {
  if (!values_.soundButtons) return;
  sound1_->setVisible(false);
  sound2_->setVisible(true);
  AppShell::getDelegate()->musicChoice = 2;
  audio().stopBackgroundMusic();
  audio().playBackgroundMusic(values_.ownTune, true);
}

void ActivityScene::bn_sound2_tapped() {
  if (!values_.soundButtons) return;
  sound1_->setVisible(true);
  sound2_->setVisible(false);
  AppShell::getDelegate()->musicChoice = 1;
  audio().stopBackgroundMusic();
  audio().playBackgroundMusic(kCommonTune, true);
}

// ---- leaving ----

bool ActivityScene::claimLeave() {
  if (leaving_) return false;
  if (Director::getInstance().isSceneChangePending()) {
    engine::log("activity %d stays: a scene change is already under way", values_.number);
    return false;
  }
  leaving_ = true;
  return true;
}

void ActivityScene::leaveForActivity(int number, bool backwards) {
  if (!claimLeave()) return;
  if (!completed_) AppShell::getDelegate()->incKidozCounterAbort();
  audio().stopAllEffects();
  audio().stopBackgroundMusic();
  stopAllActions();
  unscheduleAllCallbacks();
  Director::getInstance().replaceScene(engine::TransitionPageTurn::create(1, createActivityScene(number), backwards));
  audio().playEffect(kPageTurnSound);
}

void ActivityScene::bn_prev_tapped() { leaveForActivity(values_.prev, true); }
void ActivityScene::bn_next_tapped() { leaveForActivity(values_.next, false); }

void ActivityScene::bn_home_tapped() {
  if (!claimLeave()) return;
  audio().stopAllEffects();
  audio().stopBackgroundMusic();
  stopAllActions();
  unscheduleAllCallbacks();
  Director::getInstance().replaceScene(
      engine::TransitionPageTurn::create(1, newScreenScene(ScreenName::kMainMenu), true));
  audio().playEffect(kClickSound);
}

void ActivityScene::onKeyReleased(int keyCode) {
  engine::log("Key with keycode %d pressed", keyCode);
  if (keyCode == kBackKey) bn_home_tapped();
}

// ---- the celebration ----

void ActivityScene::fn_stars() {
  if (values_.celebrationDucks) {
    engine::runAfter(this, 3.0, [this] { fn_resetBGonly(); });
    audio().setBackgroundMusicVolume(0.3f);
  }
  int r = randomUpTo(3);
  audio().setEffectsVolume(2.0f);
  audio().playEffect(numberedPath("audio/right_%d.mp3", r));
  if (!values_.celebrationParticles) {
    afterPraise();
    return;
  }
  engine::ParticleSystem* stars = engine::ParticleSystem::createFlower(100);
  addChild(stars, values_.celebrationZ);
  stars->setTangentialAccel(2);
  stars->setLife(1);
  stars->setPosition(vw / 2, vh / 2);
  stars->setTexture("common/star.png");
  celebration_ = stars;
  stars->runAction(
      Sequence::create({engine::ScaleTo::create(0.5, 4), DelayTime::create(values_.waitBeforeHide),
                        CallFunc::create([this] { fn_hide(); }), DelayTime::create(values_.waitBeforeNextGame),
                        CallFunc::create([this] { fn_nextGame(); })}));
}

void ActivityScene::fn_hide() {
  if (!celebration_) return;  // already removed: nothing to fade
  celebration_->setLife(0);
  celebration_->runAction(engine::FadeOut::create(0.5));
}

void ActivityScene::removeCelebration() {
  // Cleared on removal, so nothing reaches a celebration that has left the tree.
  engine::RefPtr<engine::ParticleSystem> gone = std::move(celebration_);
  if (gone) gone->removeFromParent();
}

void ActivityScene::fn_nextGame() {
  if (values_.advancesByItself) {
    advanceToNextActivity();
    return;
  }
  returnPrevAndNext();
  afterPrevNextReturned();
}

void ActivityScene::advanceToNextActivity() {
  if (!claimLeave()) return;
  removeCelebration();
  unscheduleAllCallbacks();
  // The music plays on until the next activity starts its own.
  Director::getInstance().replaceScene(engine::TransitionPageTurn::create(1, createActivityScene(values_.next), false));
  audio().playEffect(kPageTurnSound);
}

void ActivityScene::returnPrevAndNext() {
  awaitingMoveOn_ = false;
  removeCelebration();
  unscheduleAllCallbacks();
  for (MenuItemImage* b : {prev_, next_}) {
    b->setVisible(true);
    b->setEnabled(true);
    b->setOpacity(1);
    b->runAction(engine::FadeIn::create(0.5));
  }
  next_->runAction(engine::RepeatForever::create(
      Sequence::create({engine::ScaleTo::create(0.5, 1.1f), engine::ScaleTo::create(0.5, 0.9f)})));
}

void ActivityScene::startStarTrail(engine::Vec2 at, int z) {
  removeStarTrail();
  starTrail_ = engine::ParticleSystem::createFlower(200);
  starTrail_->setTangentialAccel(10);
  starTrail_->setLife(3);
  starTrail_->setTexture("common/star.png");
  starTrail_->setPosition(at);
  starTrail_->setVisible(false);
  addChild(starTrail_.get(), z);
}

void ActivityScene::showStarTrailAt(engine::Vec2 at) {
  if (!starTrail_) return;
  starTrail_->setPosition(at);
  starTrail_->setVisible(true);
}

void ActivityScene::removeStarTrail() {
  engine::RefPtr<engine::ParticleSystem> gone = std::move(starTrail_);
  if (gone && gone->getParent()) gone->removeFromParent();
}

void ActivityScene::closeControlBar() {
  for (engine::MenuItemImage* b : {prev_, next_, home_, question_, sound1_, sound2_}) {
    b->runAction(engine::FadeOut::create(0.5));
    b->setEnabled(false);
  }
}

void ActivityScene::markCompleted() {
  AppShell::getDelegate()->incKidozCounterComplete();
  completed_ = true;
  // Nothing turned off may come back on before the activity moves on.
  awaitingMoveOn_ = true;
  while (getActionByTag(kRestoreTag)) stopActionByTag(kRestoreTag);
}

engine::Sprite* ActivityScene::fadeInPicture(const std::string& path, int z) {
  engine::Sprite* picture = engine::Sprite::create(path);
  picture->setPosition(vw / 2, vh / 2);
  picture->setOpacity(1);
  addChild(picture, z);
  picture->runAction(engine::FadeIn::create(0.5));
  return picture;
}
