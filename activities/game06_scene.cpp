#include "activities/game06_scene.h"

#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/input/touch.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveBy;
using engine::Sequence;
using engine::Sprite;
using engine::Vec2;

namespace {
constexpr int kBackLambZ = 2, kBackHillZ = 3, kFrontLambZ = 4, kFrontHillZ = 5;
constexpr int kScoreBarZ = 9, kHeadZ = 10, kFinalZ = 9;
constexpr float kBackRowScale = 0.8f;
constexpr float kBackHillDown = 0.048f;  // of the background's height, below the middle
constexpr int kLambFrames = 16;
constexpr float kLambFrameSeconds = 0.06f;
// A lamb rises by this part of its height (the back row's less), up in 0.3 s, down in 0.2 s.
constexpr float kBackRowLift = 0.5f, kFrontRowLift = 0.6f;
constexpr double kRiseSeconds = 0.3, kSinkSeconds = 0.2;
constexpr uint8_t kFullOpacity = 255;
constexpr const char* kUpSound = "audio/6_up.mp3";
constexpr const char* kDownSound = "audio/6_down.mp3";

// Hiding places, as fractions of the backdrop's box from the screen's centre.
constexpr Vec2 kLambOffsets[Game06Scene::kLambs + 1] = {
    {0, 0},  // unused
    {-0.26f, -0.088f},
    {0, -0.088f},
    {0.272f, -0.088f},  // back row
    {-0.363f, -0.265f},
    {0, -0.265f},
    {0.344f, -0.265f},  // front row
};

bool inBackRow(int k) { return k <= 3; }

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

// ---- the frame's steps with this activity's pop sounds ----

void Game06Scene::fn_playBG() {
  ActivityScene::fn_playBG();
  s_.popSounds = 1;
}

ActivityScene::Replay Game06Scene::replay() {
  s_.popSounds = 0;
  return {values().question, [this] {
            fn_resetBG();
            s_.popSounds = 1;
          }};
}

std::vector<engine::DelayedCall> Game06Scene::introStepsAfterTune() {
  return {{0, [this] { fn_showHUD(); }}, {1.0, [this] { fn_setStage(); }}};
}

// ---- the build ----

// Before the backdrop: the lamb sheet, alone in the frame cache.
void Game06Scene::loadSheets() {
  auto& frames = engine::Director::getInstance().getSpriteFrameCache();
  frames.removeSpriteFrames();
  frames.addSpriteFramesWithFile("game_6/6_lamb.plist", "game_6/6_lamb.png");
}

void Game06Scene::buildBackgroundPieces() {
  buildScenery();
  buildLambs();
  buildScoreBar();
}

void Game06Scene::buildScenery() {
  float H = background()->getBoundingBox().size.height;
  backHill_ = Sprite::create("game_6/6_bg2.png");
  backHill_->setPosition(vw() / 2, vh() / 2 - kBackHillDown * H);
  addChild(backHill_, kBackHillZ);

  // The front hill hangs directly below the back hill.
  frontHill_ = Sprite::create("game_6/6_bg3.png");
  float b2 = backHill_->getBoundingBox().size.height, b3 = frontHill_->getBoundingBox().size.height;
  frontHill_->setPosition(vw() / 2, backHill_->getPositionY() - b2 / 2 - b3 / 2);
  addChild(frontHill_, kFrontHillZ);
}

void Game06Scene::buildLambs() {
  engine::Size bg = background()->getBoundingBox().size;
  for (int k = 1; k <= kLambs; ++k) {
    Sprite* lamb = Sprite::createWithSpriteFrameName("6_lamb_1.png");
    lamb->setPosition(vw() / 2 + kLambOffsets[k].x * bg.width, vh() / 2 + kLambOffsets[k].y * bg.height);
    if (inBackRow(k)) lamb->setScale(kBackRowScale);
    addChild(lamb, inBackRow(k) ? kBackLambZ : kFrontLambZ);
    lambs_[k] = lamb;
  }
  for (int k = 1; k <= kLambs; ++k) {
    auto* loop = engine::Animation::createFromPattern("6_lamb_%d.png", 1, kLambFrames, kLambFrameSeconds);
    lambs_[k]->runAction(engine::RepeatForever::create(engine::Animate::create(loop)));
  }
}

void Game06Scene::buildScoreBar() {
  scoreBar_ = Sprite::create("game_6/6_holder.png");
  scoreBar_->setPosition(vw() / 2, -scoreBar_->getBoundingBox().size.height / 2);  // just below the screen
  addChild(scoreBar_, kScoreBarZ);

  for (int i = 1; i <= kHitsToWin; ++i) heads_[i] = Sprite::create("game_6/6_head_1.png");
  s_.headWidth = heads_[1]->getContentSize().width;
  s_.headGap = (vw() - kHitsToWin * s_.headWidth) / (kHitsToWin + 1);
  for (int i = 1; i <= kHitsToWin; ++i)
    heads_[i]->setPosition(float(i) * s_.headGap + (float(i) - 0.5f) * s_.headWidth, scoreBar_->getPositionY());
  for (int i = 1; i <= kHitsToWin; ++i) addChild(heads_[i], kHeadZ);
}

// ---- the score bar ----

void Game06Scene::moveScoreBar(float dy) {
  scoreBar_->runAction(MoveBy::create(0.5, {0, dy}));
  for (int i = 1; i <= kHitsToWin; ++i) heads_[i]->runAction(MoveBy::create(0.5, {0, dy}));
}

void Game06Scene::fn_showHUD() { moveScoreBar(scoreBar_->getContentSize().height); }
void Game06Scene::fn_hideHUD() { moveScoreBar(-scoreBar_->getContentSize().height); }

void Game06Scene::fn_updateHUD() {
  if (s_.hits < 1 || s_.hits > kHitsToWin) {
    engine::log("no score head %d to colour", s_.hits);
    return;
  }
  heads_[s_.hits]->setTexture("game_6/6_head_2.png");
}

// ---- the lambs ----

float Game06Scene::lift(int k) const {
  const Sprite* lamb = this->lamb(k);
  if (!lamb) return 0;
  return (inBackRow(k) ? kBackRowLift : kFrontRowLift) * lamb->getContentSize().height;
}

void Game06Scene::fn_setStage() {
  do s_.currentLamb = randomUpTo(kLambs);
  while (s_.currentLamb == s_.lastLamb);
  lambs_[s_.currentLamb]->runAction(MoveBy::create(kRiseSeconds, {0, lift(s_.currentLamb)}));
  s_.lambUp[s_.currentLamb] = 1;  // it may be tapped while still rising
  if (s_.popSounds == 1) audio().playEffect(kUpSound);
  hideAction_ = engine::runAfter(this, 2.0, [this] { fn_hideLamb(); });
}

void Game06Scene::fn_hideLamb() {
  hideAction_.reset();
  lambs_[s_.currentLamb]->runAction(MoveBy::create(kSinkSeconds, {0, -lift(s_.currentLamb)}));
  s_.lambUp[s_.currentLamb] = 0;
  s_.lastLamb = s_.currentLamb;
  if (s_.popSounds == 1) audio().playEffect(kDownSound);
  engine::runAfter(this, 0.5, [this] { fn_setStage(); });
}

bool Game06Scene::onTouchBegan(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  for (int k = 1; k <= kLambs; ++k) {
    if (s_.lambUp[k] == 1 && lambs_[k]->getBoundingBox().containsPoint(at)) {
      hitLamb(k);
      break;
    }
  }
  return true;  // every touch is claimed
}

void Game06Scene::hitLamb(int k) {
  s_.lambUp[k] = 0;
  s_.hits += 1;
  s_.lastLamb = k;
  fn_updateHUD();
  // The tenth hit is the win: from here on leaving by prev or next is no
  // skip, though the control bar closes only when the lamb has faded.
  if (s_.hits == kHitsToWin) markCompleted();
  // The tapped lamb must not also duck and pop a second lamb.
  engine::RefPtr<engine::Action> pending = std::move(hideAction_);
  if (pending) stopAction(pending.get());
  lambs_[k]->runAction(engine::FadeOut::create(0.5));
  audio().playEffect(numberedPath("audio/0_lamb_%d.mp3", randomOneOrTwo()));
  engine::runAfter(this, 0.5, [this] { fn_resetLamb(); });
}

void Game06Scene::fn_resetLamb() {
  if (s_.hits >= kHitsToWin) {
    endGame();
    return;
  }
  // Back to its hiding place behind the hill, ready to pop again.
  Sprite* lamb = lambs_[s_.lastLamb];
  lamb->setPosition(lamb->getPositionX(), lamb->getPositionY() - lift(s_.lastLamb));
  lamb->setOpacity(kFullOpacity);
  fn_setStage();
}

void Game06Scene::endGame() {
  controlBar().close();
  fn_hideHUD();

  final_ = fadeInPicture("game_6/6_final.png", kFinalZ);
  engine::runAfter(this, 1.0, [this] { fn_stars(); });
}
