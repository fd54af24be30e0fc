// Activity 2's build and its placing phase: the holder, the two outlines and
// the two characters, dragged one after the other onto their outlines.
// The colour question that follows is in game02_colour_question.cpp.
#include "activities/game02_scene.h"

#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "app/screen.h"
#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/touch.h"

using engine::DelayTime;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

namespace {
constexpr int kOutlineZ = 2, kCharacterZ = 3, kDraggedZ = 4, kTrailZ = 5;

// Outline centres as fractions of the background's box, from the screen's centre.
constexpr Vec2 kOutlineOffsets[Game02Scene::kCharacters + 1] = {{0, 0}, {-0.102f, -0.008f}, {0.088f, -0.07f}};
constexpr float kHolderScales[Game02Scene::kCharacters + 1] = {0, 0.3f, 0.37f};
// The voices a placed character answers with: the girl's, the lamb's.
constexpr const char* kVoices[Game02Scene::kCharacters + 1] = {"", "audio/0_annie_%d.mp3", "audio/0_lamb_%d.mp3"};

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

engine::Scene* Game02Scene::createScene() { return createScreenScene<Game02Scene>(); }
Game02Scene* Game02Scene::create() { return createScreen<Game02Scene>(); }

// Before the background: the characters' sheets (nothing cached by an
// earlier screen is kept).
void Game02Scene::loadSheets() {
  auto& frames = engine::Director::getInstance().getSpriteFrameCache();
  frames.removeSpriteFrames();
  frames.addSpriteFramesWithFile("game_2/2_ch1.plist", "game_2/2_ch1.png");
  frames.addSpriteFramesWithFile("game_2/2_ch2.plist", "game_2/2_ch2.png");
}

// Right after the background: the question's pieces, hidden until it starts.
void Game02Scene::buildBackgroundPieces() { buildQuestionPieces(); }

void Game02Scene::buildField() {
  fn_setStage();
  fn_update();
}

void Game02Scene::fn_setStage() {
  holder_ = engine::Sprite::create("common/holder.png");
  engine::Size h = holder_->getBoundingBox().size;
  holder_->setPosition(vw - h.width / 2, h.height / 2);
  addChild(holder_, kOutlineZ);

  engine::Size bg = background_->getBoundingBox().size;
  for (int k = 1; k <= kCharacters; ++k) {
    outlines_[k] = engine::Sprite::create(numberedPath("game_2/2_ch%d_0.png", k));
    addChild(outlines_[k], kOutlineZ);
  }
  for (int k = 1; k <= kCharacters; ++k) {
    characters_[k] = engine::Sprite::createWithSpriteFrameName(numberedPath("2_ch%d_1.png", k));
    addChild(characters_[k], kCharacterZ);
  }
  for (int k = 1; k <= kCharacters; ++k) {
    holderScale[k] = kHolderScales[k];
    characters_[k]->setScale(holderScale[k]);
    characters_[k]->setPosition(holder_->getPosition());
    outlines_[k]->setPosition(vw / 2 + kOutlineOffsets[k].x * bg.width, vh / 2 + kOutlineOffsets[k].y * bg.height);
  }
  stage = 0;
  ch1State = kWaiting;
  ch2State = kWaiting;
  for (int k = 1; k <= kCharacters; ++k) characters_[k]->setVisible(false);

  placeOrder[1] = randomOneOrTwo();
  do placeOrder[2] = randomOneOrTwo();
  while (placeOrder[2] == placeOrder[1]);
}

void Game02Scene::fn_update() {
  wrongDrops = 0;
  if (stage != 0 && stage != 1) return;
  int k = placeOrder[stage + 1];
  characters_[k]->setVisible(true);
  characterState(k) = kOffered;
}

// ---- touches ----

bool Game02Scene::onTouchBegan(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  dragging = 0;
  // A touch whose end never reached this screen (a listener that only sees
  // touch-began) leaves its hidden trail behind; it goes before the next one.
  startStarTrail(at, kTrailZ);
  for (int k = 1; k <= kCharacters; ++k)
    if (touchCharacter(k, at)) return true;
  touchOption(at);
  return true;
}

// True when the touch lands on character k and it takes it (the handler ends).
bool Game02Scene::touchCharacter(int k, Vec2 at) {
  int state = characterState(k);
  if (!characters_[k]->getBoundingBox().containsPoint(at) || state == kWaiting || stage == kOptionsOpen) return false;
  if (state == kOffered) {
    if (wrongDrops > 2) startHint(k);
    characters_[k]->setPosition(at);
    characters_[k]->setScale(1.0f);
    characters_[k]->setLocalZOrder(kDraggedZ);
    dragging = k;
  } else if (state == kPlaced) {
    duckAndSpeak(numberedPath(kVoices[k], randomOneOrTwo()));
  }
  return true;
}

void Game02Scene::startHint(int k) {
  auto pulse = Sequence::create({ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 0.9f), ScaleTo::create(0.1, 1.1f),
                                 ScaleTo::create(0.1, 0.9f), ScaleTo::create(0.1, 1.1f), DelayTime::create(0.5)});
  outlines_[k]->stopAllActions();  // one pulse at a time
  outlines_[k]->runAction(engine::RepeatForever::create(pulse));
}

void Game02Scene::onTouchMoved(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  if (stage != kOptionsOpen) showStarTrailAt(at);
  if (dragging > 0 && characterState(dragging) == kOffered) {
    characters_[dragging]->setPosition(at);
    characters_[dragging]->setScale(1.0f);
  }
}

void Game02Scene::onTouchEnded(engine::Touch* touch) {
  removeStarTrail();
  if (dragging > 0 && characterState(dragging) == kOffered) dropCharacter(dragging, touch->getLocation());
  dragging = 0;
  if (stage == kCharacters) endPlacing();
}

// Only the character's own outline counts; anywhere else, the other outline too, is a miss.
void Game02Scene::dropCharacter(int k, Vec2 at) {
  engine::Sprite* character = characters_[k];
  engine::Sprite* outline = outlines_[k];
  character->setLocalZOrder(kCharacterZ);
  if (!outline->getBoundingBox().containsPoint(at)) {
    audio().playEffect("audio/0_wrong.mp3");
    character->setPosition(holder_->getPosition());
    character->setScale(holderScale[k]);
    outline->stopAllActions();  // the outline keeps the scale the pulse last reached
    wrongDrops += 1;
    return;
  }
  audio().playEffect("audio/0_right.mp3");
  character->setPosition(outline->getPosition());
  outline->setVisible(false);
  outline->stopAllActions();
  stage += 1;
  characterState(k) = kPlaced;
  startLoop(k);
  fn_update();
}

void Game02Scene::onTouchCancelled(engine::Touch*) {
  // A touch taken away (the screen changes) drops nothing: the character goes home quietly.
  removeStarTrail();
  if (dragging > 0 && characterState(dragging) == kOffered) {
    characters_[dragging]->setLocalZOrder(kCharacterZ);
    characters_[dragging]->setPosition(holder_->getPosition());
    characters_[dragging]->setScale(holderScale[dragging]);
    outlines_[dragging]->stopAllActions();
  }
  dragging = 0;
}

// The girl blinks through 9 frames and rests a second; the lamb runs 26 frames without a rest.
void Game02Scene::startLoop(int k) {
  if (k == 1) {
    auto* cycle =
        Sequence::create({engine::Animate::create(engine::Animation::createFromPattern("2_ch1_%d.png", 1, 9, 0.08f)),
                          DelayTime::create(1.0)});
    characters_[1]->runAction(engine::RepeatForever::create(cycle));
  } else {
    auto* cycle = engine::Animate::create(engine::Animation::createFromPattern("2_ch2_%d.png", 1, 26, 0.08f));
    characters_[2]->runAction(engine::RepeatForever::create(cycle));
  }
}

void Game02Scene::endPlacing() {
  stage = kOptionsOpen;
  holder_->runAction(engine::FadeOut::create(0.5));
  closeControlBar();
  markCompleted();
  engine::runAfter(this, 2.0, [this] { fn_stars(); });
}
