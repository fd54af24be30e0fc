#include "activities/game01_scene.h"

#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "app/screen.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/touch.h"

using engine::DelayTime;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

namespace {
constexpr float kHolderScale = 0.6f;
constexpr int kStickerZ = 3, kDraggedZ = 4, kTrailZ = 5;

// Spot centres as fractions of the background's box, from the screen's centre.
constexpr Vec2 kSpotOffsets[Game01Scene::kStickers + 1] = {
    {0, 0}, {-0.2f, 0.16f}, {0.14f, 0.1f}, {-0.24f, -0.18f}, {0.09f, -0.22f}};

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

engine::Scene* Game01Scene::createScene() { return createScreenScene<Game01Scene>(); }
Game01Scene* Game01Scene::create() { return createScreen<Game01Scene>(); }

void Game01Scene::buildField() {
  fn_setStage();
  fn_update();
}

void Game01Scene::fn_setStage() {
  holder_ = engine::Sprite::create("common/holder.png");
  engine::Size h = holder_->getBoundingBox().size;
  holder_->setPosition(vw - h.width / 2, h.height / 2);
  addChild(holder_, 2);

  std::vector<int> pictures = randomDistinct(kStickers, kStickers);
  engine::Size bg = background_->getBoundingBox().size;
  for (int k = 1; k <= kStickers; ++k) {
    pictureOrder[k] = pictures[k - 1];
    spots_[k] = engine::Sprite::create(numberedPath("game_1/1_final%d.png", pictureOrder[k]));
    spots_[k]->setPosition(vw / 2 + kSpotOffsets[k].x * bg.width, vh / 2 + kSpotOffsets[k].y * bg.height);
    addChild(spots_[k], 2);
  }
  for (int k = 1; k <= kStickers; ++k) {
    stickerScale[k] = kHolderScale;
    stickers_[k] = engine::Sprite::create(numberedPath("game_1/1_sticker%d.png", pictureOrder[k]));
    stickers_[k]->setScale(stickerScale[k]);
    stickers_[k]->setPosition(holder_->getPosition());
    stickers_[k]->setVisible(false);
    addChild(stickers_[k], kStickerZ);
  }
  stage = 0;
  for (int k = 1; k <= kStickers; ++k) stickerState[k] = kWaiting;
  std::vector<int> order = randomDistinct(kStickers, kStickers);
  for (int i = 1; i <= kStickers; ++i) placeOrder[i] = order[i - 1];
}

void Game01Scene::fn_update() {
  wrongDrops = 0;
  if (stage < 0 || stage >= kStickers) return;
  int k = placeOrder[stage + 1];
  stickers_[k]->setVisible(true);
  stickerState[k] = kOffered;
}

bool Game01Scene::onTouchBegan(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  dragging = 0;
  startStarTrail(at, kTrailZ);  // replaces one a touch that never ended may have left

  for (int k = 1; k <= kStickers; ++k) {
    bool onSticker = stickers_[k]->getBoundingBox().containsPoint(at) && stickerState[k] != kWaiting &&
                     stage != kComplete;
    bool onPlacedSpot = spots_[k]->getBoundingBox().containsPoint(at) && stickerState[k] == kPlaced;
    if (!onSticker && !onPlacedSpot) continue;
    if (stickerState[k] == kOffered) {
      if (wrongDrops > 2) startHint(k);
      stickers_[k]->setPosition(at);
      stickers_[k]->setScale(1.0f);
      stickers_[k]->setLocalZOrder(kDraggedZ);
      dragging = k;
    } else if (stickerState[k] == kPlaced) {
      wiggle(k);
    }
    break;
  }
  return true;
}

void Game01Scene::startHint(int k) {
  auto pulse = Sequence::create({ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 0.9f), ScaleTo::create(0.1, 1.1f),
                                 ScaleTo::create(0.1, 0.9f), ScaleTo::create(0.1, 1.1f), DelayTime::create(0.5)});
  spots_[k]->runAction(engine::RepeatForever::create(pulse));
}

void Game01Scene::wiggle(int k) {
  for (engine::Sprite* node : {spots_[k], stickers_[k]}) {
    auto once = Sequence::create({engine::RotateTo::create(0, 0), engine::RotateBy::create(0.1, 10),
                                  engine::RotateBy::create(0.2, -20), engine::RotateBy::create(0.1, 10)});
    node->runAction(engine::Repeat::create(once, 2));
  }
  duckAndSpeak("audio/1_frame.mp3");
}

void Game01Scene::onTouchMoved(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  showStarTrailAt(at);
  if (dragging > 0 && stickerState[dragging] == kOffered) {
    stickers_[dragging]->setPosition(at);
    stickers_[dragging]->setScale(1.0f);
  }
}

void Game01Scene::onTouchEnded(engine::Touch* touch) {
  removeStarTrail();
  if (dragging > 0 && stickerState[dragging] == kOffered) dropSticker(dragging, touch->getLocation());
  dragging = 0;
  if (stage == kStickers) completeBoard();
}

// Only the sticker's own spot counts; any other place, another spot too, is a miss.
void Game01Scene::dropSticker(int k, Vec2 at) {
  engine::Sprite* sticker = stickers_[k];
  engine::Sprite* spot = spots_[k];
  sticker->setLocalZOrder(kStickerZ);
  bool right = spot->getBoundingBox().containsPoint(at);
  spot->stopAllActions();
  spot->setScale(1.0f);
  if (!right) {
    audio().playEffect("audio/0_wrong.mp3");
    sticker->setPosition(holder_->getPosition());
    sticker->setScale(stickerScale[k]);
    wrongDrops += 1;
    return;
  }
  audio().playEffect("audio/0_right.mp3");
  sticker->setPosition(spot->getPosition());
  stage += 1;
  fn_update();
  stickerState[k] = kPlaced;
}

void Game01Scene::onTouchCancelled(engine::Touch*) {
  // A touch taken away (the screen changes) drops nothing: the sticker goes home quietly.
  removeStarTrail();
  if (dragging > 0 && stickerState[dragging] == kOffered) {
    engine::Sprite* sticker = stickers_[dragging];
    sticker->setLocalZOrder(kStickerZ);
    sticker->setPosition(holder_->getPosition());
    sticker->setScale(stickerScale[dragging]);
    spots_[dragging]->stopAllActions();
    spots_[dragging]->setScale(1.0f);
  }
  dragging = 0;
}

void Game01Scene::completeBoard() {
  stage = kComplete;
  holder_->runAction(engine::FadeOut::create(0.5));
  closeControlBar();
  removeTouchListener();
  markCompleted();
  engine::runAfter(this, 3.5, [this] { fn_stars(); });
}

void Game01Scene::afterPrevNextReturned() { registerTouchListener(); }
