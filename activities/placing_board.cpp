/*
 * Runs a board where five characters go one at a time from a holder onto their outlines.
 * fn_setStage creates every sprite and draws a random order, and fn_update then reveals the
 * character that stage points to. A touch picks that character up, moves it and drops it; a right
 * drop raises stage and calls fn_update again, until the fifth leads to completeBoard. charState
 * decides whether a touched character is dragged, speaks or is passed over. After the celebration
 * a second listener takes taps only.
 */
#include "activities/placing_board.h"

#include <initializer_list>

#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine/assets/sprite_frame_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "platform/random/random_source.h"

using engine::DelayTime;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

namespace {
// Above the holder, outlines and heart, which are all added at 2.
constexpr int kCharacterZ = 3, kDraggedZ = 4, kTrailZ = 5;

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

engine::Sprite* createPicture(const CastPicture& picture) {
  return picture.isFile ? engine::Sprite::create(picture.name)
                        : engine::Sprite::createWithSpriteFrameName(picture.name);
}

std::string voiceFile(const CharacterVoice& voice) {
  switch (voice.rule) {
    case VoiceRule::kSingle:
      return voice.pattern;
    case VoiceRule::kFourWay: {
      // The two low bits give r from 1 to 4: 1 and 2 pick those numbers in pattern, while 3 and 4
      // become 1 and 2 in otherPattern.
      int r = int(platform::arc4random() & 3u) + 1;
      return r <= 2 ? numberedPath(voice.pattern, r) : numberedPath(voice.otherPattern, r - 2);
    }
    case VoiceRule::kOneOf:
      break;
  }
  return numberedPath(voice.pattern, voice.count == 2 ? randomOneOrTwo() : randomUpTo(voice.count));
}
}  // namespace

void PlacingBoardScene::loadSheets() {
  auto& frames = engine::Director::getInstance().getSpriteFrameCache();
  frames.removeSpriteFrames();
  for (int n = 1; n <= kCharacters; ++n) {
    std::string sheet = numberedPath(cast_.sheetPattern, n);
    // A sheet without frames is only logged, and the remaining characters still load.
    if (frames.addSpriteFramesWithFile(sheet + ".plist", sheet + ".png") == 0)
      engine::log("placing board: sheet %s.plist gave no frames", sheet.c_str());
  }
}

void PlacingBoardScene::buildField() {
  fn_setStage();
  fn_update();
}

void PlacingBoardScene::fn_setStage() {
  holder_ = engine::Sprite::create("common/holder.png");
  engine::Size h = holder_->getBoundingBox().size;
  // Half its own size in from the right and bottom edges: a holder 200 by 100 on a view 1000 wide
  // is centred at (900, 50).
  holder_->setPosition(vw - h.width / 2, h.height / 2);
  addChild(holder_, 2);

  engine::Size bg = background_->getBoundingBox().size;
  for (int k = 1; k <= kCharacters; ++k) {
    outlines_[k] = createPicture(role(k).outline);
    // Offsets are fractions of the background's size, measured from the screen's middle: 0.25 on a
    // background 800 wide means 200 to the right.
    outlines_[k]->setPosition(vw / 2 + role(k).outlineOffset.x * bg.width,
                              vh / 2 + role(k).outlineOffset.y * bg.height);
    outlines_[k]->setScale(role(k).outlineScale);
    addChild(outlines_[k], 2);
  }
  // Characters count from 1, so a heartCharacter of 0 means no heart and never matches in
  // dropCharacter.
  if (cast_.heartCharacter) {
    heart_ = engine::Sprite::create(cast_.heartPicture);
    heart_->setPosition(vw / 2 + cast_.heartOffset.x * bg.width, vh / 2 + cast_.heartOffset.y * bg.height);
    heart_->setVisible(false);
    addChild(heart_, 2);
  }
  for (int k = 1; k <= kCharacters; ++k) {
    holderScale[k] = role(k).holderScale;
    characters_[k] = createPicture(role(k).picture);
    characters_[k]->setScale(holderScale[k]);
    characters_[k]->setPosition(holder_->getPosition());
    // All five wait unseen on the same spot; fn_update shows them one by one.
    characters_[k]->setVisible(false);
    addChild(characters_[k], kCharacterZ);
  }
  stage = 0;
  // Needed because kOffered is 0: an array left at its initial zeros would make every character
  // draggable at once.
  for (int k = 1; k <= kCharacters; ++k) charState[k] = kNotOffered;
  std::vector<int> order = randomDistinct(kCharacters, kCharacters);
  for (int i = 1; i <= kCharacters; ++i) placeOrder[i] = order[i - 1];
}

void PlacingBoardScene::fn_update() {
  wrongDrops = 0;
  // After the fifth placement stage is 5 and nobody is left to offer; placeOrder[6] would lie past
  // the array's end.
  if (stage < 0 || stage >= kCharacters) return;
  int k = placeOrder[stage + 1];
  characters_[k]->setVisible(true);
  charState[k] = kOffered;
}

bool PlacingBoardScene::onTouchBegan(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  dragging = 0;
  // After the celebration no touch ends here, so the last trail is still up: one at a time.
  startStarTrail(at, kTrailZ);

  if (stage == kComplete) return true;
  for (int k = 1; k <= kCharacters; ++k) {
    // Characters not yet offered lie hidden on the holder, under the offered one, and would
    // otherwise catch its touch. Where boxes overlap, the lowest number wins.
    if (charState[k] == kNotOffered || !characters_[k]->getBoundingBox().containsPoint(at)) continue;
    if (charState[k] == kOffered) {
      // The third miss does not start the pulse itself; the next pick-up does, and so does each
      // later one, since every drop stops it.
      if (wrongDrops > 2) startHint(k);
      characters_[k]->setPosition(at);
      characters_[k]->setScale(role(k).dragScale);
      characters_[k]->setLocalZOrder(kDraggedZ);
      dragging = k;
    } else {
      speak(k);
    }
    break;
  }
  return true;
}

// The pulse is relative to the outline's own scale, so an outline drawn at 0.7 pulses around 0.7.
void PlacingBoardScene::startHint(int k) {
  float s = role(k).outlineScale;
  auto pulse =
      Sequence::create({ScaleTo::create(0.1, 1.1f * s), ScaleTo::create(0.1, 0.9f * s), ScaleTo::create(0.1, 1.1f * s),
                        ScaleTo::create(0.1, 0.9f * s), ScaleTo::create(0.1, 1.1f * s), DelayTime::create(0.5)});
  outlines_[k]->runAction(engine::RepeatForever::create(pulse));
}

// Back to its drawn size, so the next drop is tested against the outline the child sees.
void PlacingBoardScene::stopHint(int k) {
  outlines_[k]->stopAllActions();
  outlines_[k]->setScale(role(k).outlineScale);
}

void PlacingBoardScene::speak(int k) {
  duckAndSpeak(voiceFile(role(k).voice));
}

void PlacingBoardScene::onTouchMoved(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  showStarTrailAt(at);
  if (dragging > 0 && charState[dragging] == kOffered) {
    characters_[dragging]->setPosition(at);
    characters_[dragging]->setScale(role(dragging).dragScale);
  }
}

void PlacingBoardScene::onTouchEnded(engine::Touch* touch) {
  removeStarTrail();
  // The drop comes first because it may raise stage to five, which the check below turns into the
  // end of the play.
  if (dragging > 0 && charState[dragging] == kOffered) dropCharacter(dragging, touch->getLocation());
  dragging = 0;
  if (stage == kCharacters) completeBoard();
}

// Only the character's own outline counts; anywhere else, another outline too, is a miss.
void PlacingBoardScene::dropCharacter(int k, Vec2 at) {
  engine::Sprite* character = characters_[k];
  engine::Sprite* outline = outlines_[k];
  character->setLocalZOrder(kCharacterZ);
  // The finger's position is tested, not the character's box. This runs before stopHint, so a
  // pulsing outline is tested at its size of that moment.
  bool right = outline->getBoundingBox().containsPoint(at);
  stopHint(k);
  // The character stays kOffered after a miss, so it can be picked up again from the holder.
  if (!right) {
    audio().playEffect("audio/0_wrong.mp3");
    character->setPosition(holder_->getPosition());
    character->setScale(holderScale[k]);
    wrongDrops += 1;
    return;
  }
  audio().playEffect("audio/0_right.mp3");
  // Only the position changes; the character keeps its drag scale from here on.
  character->setPosition(outline->getPosition());
  outline->setVisible(false);
  // Must precede fn_update, which uses stage to find the next character.
  stage += 1;
  charState[k] = kPlaced;
  startLoop(k);
  if (k == cast_.heartCharacter) showHeart();
  fn_update();
}

void PlacingBoardScene::startLoop(int k) {
  const CharacterLoop& loop = role(k).loop;
  auto* frames = engine::Animation::createFromPattern(loop.pattern, loop.first, loop.last, loop.perFrame);
  // Without frames the character is still placed, but keeps its still picture.
  if (frames->frames().empty()) {
    engine::log("placing board: character %d has no loop frames (%s)", k, loop.pattern);
    return;
  }
  engine::Action* cycle = engine::Animate::create(frames);
  // The pause belongs to each round: 0.8 seconds of frames with a waitAfter of 2 start again every
  // 2.8 seconds.
  if (loop.waitAfter > 0) cycle = Sequence::create({cycle, DelayTime::create(loop.waitAfter)});
  characters_[k]->runAction(engine::RepeatForever::create(cycle));
}

void PlacingBoardScene::showHeart() {
  if (!heart_) return;
  heart_->setVisible(true);
  heart_->runAction(
      engine::RepeatForever::create(Sequence::create({ScaleTo::create(0.5, 1.1f), ScaleTo::create(0.5, 0.9f)})));
}

void PlacingBoardScene::onTouchCancelled(engine::Touch*) {
  // A touch taken away (the screen changes) drops nothing: the character goes home quietly.
  removeStarTrail();
  // Unlike a miss, this leaves wrongDrops as it was and plays no sound.
  if (dragging > 0 && charState[dragging] == kOffered) {
    engine::Sprite* character = characters_[dragging];
    character->setLocalZOrder(kCharacterZ);
    character->setPosition(holder_->getPosition());
    character->setScale(holderScale[dragging]);
    stopHint(dragging);
  }
  dragging = 0;
}

void PlacingBoardScene::completeBoard() {
  // Moves stage off kCharacters, so the check in onTouchEnded cannot complete the board twice.
  stage = kComplete;
  holder_->runAction(engine::FadeOut::create(0.5));
  closeControlBar();
  removeTouchListener();
  markCompleted();
  engine::runAfter(this, 3.5, [this] { fn_stars(); });
}

// From now on taps only: a placed character speaks again; nothing is dragged.
void PlacingBoardScene::afterPrevNextReturned() {
  if (isLeaving()) return;  // the celebration outlived a screen already on its way out
  // Drops the listener of an earlier call, so one tap is not answered twice.
  if (tapListener_) engine::Director::getInstance().getEventDispatcher().removeEventListener(tapListener_.get());
  tapListener_ = engine::TouchListener::create();
  tapListener_->setSwallowTouches(true);
  tapListener_->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
  engine::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(tapListener_.get(), this);
  // Lifts the kComplete stop in onTouchBegan. Every charState is still kPlaced, so a tap can only
  // make a character speak.
  stage = 0;
}
