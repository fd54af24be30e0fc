/*
 * Runs one visit to an activity screen, from its build to the scene change that ends it. The build
 * lays down background, control bar and playing field, then starts a timed intro of question and
 * tune. Voices lower the music, and a delayed step brings it back; whether that step may also turn
 * buttons on depends on completed_ and awaitingMoveOn_, which markCompleted sets. The ways out, by
 * button, back key or the activity's own advance, first win claimLeave and then go through leave,
 * so a screen asks to be replaced once.
 */
#include "activities/activity_scene.h"

#include "activities/sound_levels.h"
#include "app/app_shell.h"
#include "app/jni_helpers.h"
#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "app/screens.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine/app/transition.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/input/key_codes.h"

using engine::Director;

namespace {
constexpr const char* kPageTurnSound = "audio/0_pageTurn.mp3";
constexpr const char* kClickSound = "audio/button.mp3";
constexpr int kBackgroundZ = 1;
constexpr double kPageTurnSeconds = 1;
constexpr double kQuestionAfter = 1.0;      // from the build to the spoken question
constexpr double kVoiceSeconds = 1.5;       // a voice over the lowered tune
constexpr double kPraiseDuckSeconds = 3.0;  // the praise over the lowered tune

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
AppShell& app() { return *AppShell::getDelegate(); }
}  // namespace

bool ActivityScene::init() {
  if (!Layer::init()) return false;
  if (values_.showsAdFeed) JniHelpers::showKidozFeed();
  // Asked on each build whatever the activity's row says, unlike the feed above.
  if (AdPacing::startEarnsInterstitial()) JniHelpers::showKidozInterstitial();

  visible_ = Director::getInstance().getVisibleSize();
  // The audio engine is shared by all screens, so the one before may have been left with the music
  // still lowered.
  audio().setBackgroundMusicVolume(kFullMusicVolume);

  registerTouchListener();

  loadSheets();
  background_ = engine::Sprite::create(values_.background);
  background_->setPosition(vw() / 2, vh() / 2);
  addChild(background_, kBackgroundZ);
  buildBackgroundPieces();

  bar_.build(this, visible_, values_.soundButtons,
             {[this] { bn_prev_tapped(); }, [this] { bn_next_tapped(); }, [this] { bn_home_tapped(); },
              [this] { bn_repeat_tapped(); }, [this] { bn_sound1_tapped(); }, [this] { bn_sound2_tapped(); }});
  // Comes after the bar because fitField measures the bar's buttons to keep the pieces clear of
  // them.
  buildField();
  // They stay off until fn_playBG, so a replay cannot cut into the intro's own question.
  bar_.setQuestionAndSoundEnabled(false);

  // The common tune is loaded even where the activity has its own, because the sound buttons can
  // switch between the two during play.
  audio().preloadBackgroundMusic(kCommonTune);
  if (values_.ownTune) audio().preloadBackgroundMusic(values_.ownTune);
  bar_.showMusicChoice(app().musicChoice);

  runIntro();

  auto* keys = engine::KeyListener::create();
  keys->onKeyReleased = [this](int code) { onKeyReleased(code); };
  Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(keys, this);
  return true;
}

void ActivityScene::runIntro() {
  // Each delay counts from the step before it, not from the build. With a pauseBeforeTune of 2 the
  // question comes at 1 s and the tune at 3 s; a further step with a delay of 1 would run at 4 s.
  std::vector<engine::DelayedCall> steps{{kQuestionAfter, [this] { fn_playQn(); }},
                                         {values_.pauseBeforeTune, [this] { fn_playBG(); }}};
  for (engine::DelayedCall& step : introStepsAfterTune()) steps.push_back(std::move(step));
  engine::runAfter(this, std::move(steps));
}

void ActivityScene::registerTouchListener() {
  // Drops the listener of an earlier call, so that registering again does not leave two listeners
  // feeding the same hooks. On the first call there is none and this does nothing.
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

// Only the earlier tap listener is replaced. touchListener_ stays as it is, so an activity that
// wants nothing but taps has to call removeTouchListener itself.
void ActivityScene::registerTapListener() {
  if (tapListener_) Director::getInstance().getEventDispatcher().removeEventListener(tapListener_.get());
  tapListener_ = engine::TouchListener::create();
  tapListener_->setSwallowTouches(true);
  tapListener_->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
  Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(tapListener_.get(), this);
}

// Notes at the time of asking whether the activity was still open, and compares that when the time
// is up. A replay asked for at 0 s with a replay time of 2 s, and a completion at 1 s, gives back
// only the music at 2 s.
void ActivityScene::restoreAfter(double seconds, std::function<void()> restore) {
  // Asked for before the completion, it comes after it: the controls stay
  // off until the activity moves on, the music comes back at its time.
  engine::runAfter(this, seconds, [this, restore = std::move(restore), before = !completed_] {
    // A restore asked for after the completion has `before` false and runs in full; fn_resetBG
    // then checks awaitingMoveOn_ for itself.
    if (before && completed_)
      fn_resetBGonly();
    else
      restore();
  });
}

void ActivityScene::duckAndSpeak(const std::string& voice) {
  restoreAfter(kVoiceSeconds, [this] { fn_resetBG(); });
  audio().setBackgroundMusicVolume(kDuckedMusicVolume);
  audio().playEffect(voice);
}

// ---- question and music ----

void ActivityScene::fn_playQn() {
  if (values_.questionLowersTune) audio().setBackgroundMusicVolume(kDuckedMusicVolume);
  audio().setEffectsVolume(kVoiceEffectsVolume);
  audio().playEffect(values_.question);
}

void ActivityScene::startTune() {
  bool own = values_.ownTune && app().musicChoice == MusicChoice::kOwnTunes;
  audio().playBackgroundMusic(own ? values_.ownTune : kCommonTune, true);
}

void ActivityScene::fn_playBG() {
  if (!awaitingMoveOn_) bar_.setQuestionAndSoundEnabled(true);  // completed before the tune: they stay off
  startTune();
}

// The buttons are held for the whole replay time, so a second tap cannot start another replay over
// the first. The `after` step of the Replay has to release them again, as the default one does
// through fn_resetBG. An effect still sounding is stopped before the question starts.
void ActivityScene::bn_repeat_tapped() {
  Replay replayed = replay();
  bar_.holdQuestionAndSound();
  audio().stopAllEffects();
  audio().setBackgroundMusicVolume(kDuckedMusicVolume);
  audio().playEffect(replayed.question);
  restoreAfter(values_.replayTime, std::move(replayed.after));
}

void ActivityScene::fn_resetBG() {
  if (!awaitingMoveOn_)
    bar_.releaseQuestionAndSound();  // a voice between completion and moving on brings back only the music
  audio().setBackgroundMusicVolume(kFullMusicVolume);
}

void ActivityScene::fn_resetBGonly() { audio().setBackgroundMusicVolume(kFullMusicVolume); }

// The choice is stored before startTune, which reads it to pick the file. It lives in the app
// object rather than in the screen, so the next activity's init finds it there.
void ActivityScene::chooseMusic(MusicChoice choice) {
  if (!values_.soundButtons) return;
  bar_.showMusicChoice(choice);
  app().musicChoice = choice;
  audio().stopBackgroundMusic();
  startTune();
}

void ActivityScene::bn_sound1_tapped() { chooseMusic(MusicChoice::kOwnTunes); }
void ActivityScene::bn_sound2_tapped() { chooseMusic(MusicChoice::kCommonTune); }

// ---- leaving ----

bool ActivityScene::claimLeave() {
  if (leaving_) return false;
  // leaving_ stays false here, so a later tap can still succeed if this screen remains.
  if (Director::getInstance().isSceneChangePending()) {
    engine::log("activity %d stays: a scene change is already under way", values_.number);
    return false;
  }
  leaving_ = true;
  return true;
}

// To be called only after claimLeave has returned true. The next scene is built in here, so a
// refused request builds none.
void ActivityScene::leave(Leave how, const std::function<engine::Scene*()>& nextScreen, bool backwards,
                          const char* sound) {
  if (how == Leave::kByButton) {
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
    stopAllActions();
  } else {
    stars_.removeBurst();
  }
  unscheduleAllCallbacks();
  Director::getInstance().replaceScene(engine::TransitionPageTurn::create(kPageTurnSeconds, nextScreen(), backwards));
  // Comes last because stopAllEffects above would cut the sound off when a button ends the visit.
  audio().playEffect(sound);
}

// An arrow used before completion counts as an abort. Home and the back key do not come through
// here, so they leave that counter alone.
void ActivityScene::leaveForActivity(int number, bool backwards) {
  if (!claimLeave()) return;
  if (!completed_) app().incKidozCounterAbort();
  leave(
      Leave::kByButton, [number] { return newActivityScene(number); }, backwards, kPageTurnSound);
}

void ActivityScene::bn_prev_tapped() { leaveForActivity(previousActivity(values_.number), true); }
void ActivityScene::bn_next_tapped() { leaveForActivity(nextActivity(values_.number), false); }

void ActivityScene::bn_home_tapped() {
  if (!claimLeave()) return;
  leave(
      Leave::kByButton, [] { return newScreenScene(ScreenName::kMainMenu); }, true, kClickSound);
}

void ActivityScene::onKeyReleased(int keyCode) {
  engine::log("Key with keycode %d pressed", keyCode);
  if (keyCode == engine::kKeyBack) bn_home_tapped();
}

// ---- the celebration ----

void ActivityScene::fn_stars() {
  if (values_.celebrationDucks) {
    // Restores the music alone, since the question and sound buttons may have to stay off until
    // the activity moves on.
    engine::runAfter(this, kPraiseDuckSeconds, [this] { fn_resetBGonly(); });
    audio().setBackgroundMusicVolume(kDuckedMusicVolume);
  }
  audio().setEffectsVolume(kVoiceEffectsVolume);
  audio().playEffect(numberedPath("audio/right_%d.mp3", randomUpTo(3)));
  // Without particles there is no burst whose end could call fn_nextGame, so whatever follows the
  // praise is up to afterPraise.
  if (!values_.celebrationParticles) {
    afterPraise();
    return;
  }
  // The burst first grows for 0.5 s, so with waits of 1.0 s and 0.5 s fn_nextGame runs about 2 s
  // after this call.
  stars_.burst({vw() / 2, vh() / 2}, {values_.celebrationZ, values_.waitBeforeHide, values_.waitBeforeNextGame},
               [this] { fn_nextGame(); });
}

void ActivityScene::fn_hide() { stars_.hideBurst(); }

void ActivityScene::fn_nextGame() {
  if (values_.advancesByItself) {
    if (!claimLeave()) return;
    // The music plays on until the next activity starts its own.
    leave(
        Leave::kByItself, [this] { return newActivityScene(nextActivity(values_.number)); }, false, kPageTurnSound);
    return;
  }
  // From here fn_resetBG may release the question and sound buttons again. completed_ stays true,
  // so leaving by an arrow still counts no abort.
  awaitingMoveOn_ = false;
  stars_.removeBurst();
  unscheduleAllCallbacks();
  bar_.bringBackPrevAndNext();
  afterPrevNextReturned();
}

// Meant to be called once a visit, as each call advances the counter. completed_ then holds for
// the rest of the visit, while awaitingMoveOn_ can end in fn_nextGame.
void ActivityScene::markCompleted() {
  app().incKidozCounterComplete();
  completed_ = true;
  // Nothing turned off may come back on before the activity moves on.
  awaitingMoveOn_ = true;
}

// Only the touched pieces decide the fit. Those in alsoMoved follow with the same change but have
// no say in it, so they may still reach under a button.
ScreenFit ActivityScene::fitField(const std::vector<engine::Node*>& touched,
                                  const std::vector<engine::Node*>& alsoMoved) {
  ScreenFit fit = fitOnScreen(
      shownBoxes(touched), {vw() / 2, vh() / 2},
      shownBoxes({bar_.prev(), bar_.next(), bar_.home(), bar_.question(), bar_.soundOne(), bar_.soundTwo()}));
  fit.applyToAll(touched);
  fit.applyToAll(alsoMoved);
  return fit;
}

engine::Sprite* ActivityScene::fadeInPicture(const std::string& path, int z) {
  engine::Sprite* picture = engine::Sprite::create(path);
  picture->setPosition(vw() / 2, vh() / 2);
  // Starts almost invisible, so the picture does not flash up at full strength before the fade
  // begins.
  picture->setOpacity(1);
  addChild(picture, z);
  picture->runAction(engine::FadeIn::create(0.5));
  return picture;
}
