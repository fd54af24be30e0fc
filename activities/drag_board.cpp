#include "activities/drag_board.h"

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
#include "engine/input/touch.h"
#include "platform/random/random_source.h"

using engine::DelayTime;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

namespace {
constexpr int kTargetZ = 2, kPieceZ = 3, kDraggedZ = 4, kTrailZ = 5;
// A hint: the target grows and shrinks by this much, a step at a time, then rests.
constexpr float kHintLarge = 1.1f, kHintSmall = 0.9f;
constexpr double kHintStepSeconds = 0.1, kHintRestSeconds = 0.5;
// A wiggle: this far each way, in degrees, a quarter of the time each way out.
constexpr float kWiggleDegrees = 10;
constexpr double kWiggleSeconds = 0.4;
// The next button's pulse once prev and next are back, around the board's fit.
constexpr float kPulseLarge = 1.1f, kPulseSmall = 0.9f;
// How far a finger may wander, in design units, and still be a tap: a
// fingertip is about 60 across, a young child's tap slides a little.
constexpr float kTapWobble = 12;

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

engine::Sprite* createPicture(const CastPicture& picture, const std::string& name) {
  return picture.isFile ? engine::Sprite::create(name) : engine::Sprite::createWithSpriteFrameName(name);
}

std::string voiceFile(const PieceVoice& voice) {
  switch (voice.rule) {
    case VoiceRule::kSingle:
      return voice.pattern;
    case VoiceRule::kFourWay: {
      int r = int(platform::arc4random() & 3u) + 1;
      return r <= 2 ? numberedPath(voice.pattern, r) : numberedPath(voice.otherPattern, r - 2);
    }
    case VoiceRule::kOneOf:
      break;
  }
  return numberedPath(voice.pattern, voice.count == 2 ? randomOneOrTwo() : randomUpTo(voice.count));
}
}  // namespace

void DragBoardScene::loadSheets() {
  if (!table_.sheetPattern) return;
  auto& frames = engine::Director::getInstance().getSpriteFrameCache();
  frames.removeSpriteFrames();
  for (int n = 1; n <= table_.count; ++n) {
    std::string sheet = numberedPath(table_.sheetPattern, n);
    if (frames.addSpriteFramesWithFile(sheet + ".plist", sheet + ".png") == 0)
      engine::log("activity %d: sheet %s.plist gave no frames", values().number, sheet.c_str());
  }
}

void DragBoardScene::buildField() {
  buildBoard();
  offerNext();
}

void DragBoardScene::buildBoard() {
  const int count = table_.count;
  state_.count = count;
  holder_ = engine::Sprite::create("common/holder.png");
  engine::Size h = holder_->getBoundingBox().size;
  holder_->setPosition(vw() - h.width / 2, h.height / 2);
  addChild(holder_, kTargetZ);

  std::vector<int> pictures = table_.shufflesPictures ? randomDistinct(count, count) : std::vector<int>{};
  for (int k = 1; k <= count; ++k) state_.pictures[k] = table_.shufflesPictures ? pictures[k - 1] : k;
  auto nameOf = [&](const CastPicture& p, int k) {
    return table_.shufflesPictures ? numberedPath(p.name, state_.pictures[k]) : std::string(p.name);
  };

  engine::Size bg = background()->getBoundingBox().size;
  for (int k = 1; k <= count; ++k) {
    targets_[k] = createPicture(role(k).target, nameOf(role(k).target, k));
    targets_[k]->setPosition(vw() / 2 + role(k).targetOffset.x * bg.width,
                             vh() / 2 + role(k).targetOffset.y * bg.height);
    targets_[k]->setScale(role(k).targetScale);
    addChild(targets_[k], kTargetZ);
  }
  if (table_.heartPiece) {
    heart_ = engine::Sprite::create(table_.heartPicture);
    heart_->setPosition(vw() / 2 + table_.heartOffset.x * bg.width, vh() / 2 + table_.heartOffset.y * bg.height);
    heart_->setVisible(false);
    addChild(heart_, kTargetZ);
  }
  // On a short screen the targets (and the pieces placed on them) are drawn
  // smaller about the middle, on screen and clear of the control bar; the
  // holder keeps its corner and its size.
  fit_ = fitField({targets_ + 1, targets_ + 1 + count}, {heart_}).scale;
  for (int k = 1; k <= count; ++k) {
    pieces_[k] = createPicture(role(k).picture, nameOf(role(k).picture, k));
    pieces_[k]->setScale(role(k).holderScale);
    pieces_[k]->setPosition(holder_->getPosition());
    pieces_[k]->setVisible(false);
    addChild(pieces_[k], kPieceZ);
    state_.pieces[k] = DragBoardState::kNotOffered;
  }
  state_.placed = 0;
  std::vector<int> order = randomDistinct(count, count);
  for (int i = 1; i <= count; ++i) state_.placeOrder[i] = order[i - 1];
}

void DragBoardScene::offerNext() {
  state_.wrongDrops = 0;
  if (state_.placed >= table_.count) return;
  int k = state_.placeOrder[state_.placed + 1];
  pieces_[k]->setVisible(true);
  state_.pieces[k] = DragBoardState::kOffered;
}

// ---- touches ----

bool DragBoardScene::onTouchBegan(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  state_.dragging = 0;
  // A touch whose end never reached this screen (a taps-only listener) leaves
  // its hidden trail behind; it goes before the next one.
  stars().startTrail(at, kTrailZ);
  if (state_.piecesAnswer)
    for (int k = 1; k <= table_.count; ++k)
      if (touchPiece(k, at)) return true;
  touchOutsidePieces(at);
  return true;
}

// True when the touch lands on piece k and it takes it.
bool DragBoardScene::touchPiece(int k, Vec2 at) {
  if (state_.pieces[k] == DragBoardState::kNotOffered || !pieces_[k]->getBoundingBox().containsPoint(at)) return false;
  if (state_.pieces[k] == DragBoardState::kOffered) {
    if (state_.wrongDrops > 2) startHint(k);
    pieces_[k]->setPosition(at);
    pieces_[k]->setScale(fit_ * role(k).dragScale);
    pieces_[k]->setLocalZOrder(kDraggedZ);
    state_.dragging = k;
    state_.takenAt = at;
    state_.dragged = false;
  } else {
    tapPlaced(k);
  }
  return true;
}

// One pulse at a time, around the target's own scale: a target drawn at 0.7 pulses around 0.7.
void DragBoardScene::startHint(int k) {
  float s = fit_ * role(k).targetScale;
  auto* pulse = Sequence::create(
      {ScaleTo::create(kHintStepSeconds, kHintLarge * s), ScaleTo::create(kHintStepSeconds, kHintSmall * s),
       ScaleTo::create(kHintStepSeconds, kHintLarge * s), ScaleTo::create(kHintStepSeconds, kHintSmall * s),
       ScaleTo::create(kHintStepSeconds, kHintLarge * s), DelayTime::create(kHintRestSeconds)});
  targets_[k]->stopAllActions();
  targets_[k]->runAction(engine::RepeatForever::create(pulse));
}

// Back to its drawn size, so the next drop is judged against the target the child sees.
void DragBoardScene::stopHint(int k) {
  targets_[k]->stopAllActions();
  targets_[k]->setScale(fit_ * role(k).targetScale);
}

void DragBoardScene::tapPlaced(int k) {
  if (table_.wigglesWhenTapped)
    for (engine::Sprite* node : {targets_[k], pieces_[k]}) {
      const double quarter = kWiggleSeconds / 4;
      auto* once = Sequence::create({engine::RotateTo::create(0, 0), engine::RotateBy::create(quarter, kWiggleDegrees),
                                     engine::RotateBy::create(2 * quarter, -2 * kWiggleDegrees),
                                     engine::RotateBy::create(quarter, kWiggleDegrees)});
      node->runAction(engine::Repeat::create(once, 2));
    }
  duckAndSpeak(voiceFile(role(k).voice));
}

void DragBoardScene::onTouchMoved(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  if (state_.piecesAnswer) stars().showTrailAt(at);
  int k = state_.dragging;
  if (k > 0 && state_.pieces[k] == DragBoardState::kOffered) {
    pieces_[k]->setPosition(at);
    pieces_[k]->setScale(fit_ * role(k).dragScale);
    if (movedAway(at)) state_.dragged = true;
  }
}

void DragBoardScene::onTouchEnded(engine::Touch* touch, TouchEnd how) {
  stars().removeTrail();
  const int placedBefore = state_.placed;
  int k = state_.dragging;
  if (k > 0 && state_.pieces[k] == DragBoardState::kOffered) {
    // A touch taken away drops nothing, and a plain tap on the piece is no
    // drop: either goes back quietly, unjudged. A piece really dragged is
    // judged wherever it ends, over the holder too (a target may reach over it).
    bool dropped = how == TouchEnd::kLifted && (state_.dragged || movedAway(touch->getLocation()));
    if (dropped)
      drop(k, touch->getLocation());
    else
      putBackUnjudged(k);
  }
  state_.dragging = 0;
  if (state_.placed > placedBefore && state_.playOver()) {  // this drop placed the last piece
    state_.piecesAnswer = false;
    afterPlay();
  }
}

// Further from where the piece was taken than a tap's wobble.
bool DragBoardScene::movedAway(Vec2 at) const { return (at - state_.takenAt).length() > kTapWobble; }

// Only the piece's own target counts; anywhere else, another target too, is a miss.
void DragBoardScene::drop(int k, Vec2 at) {
  engine::Sprite* piece = pieces_[k];
  engine::Sprite* target = targets_[k];
  bool right = target->getBoundingBox().containsPoint(at);
  stopHint(k);
  if (!right) {
    audio().playEffect("audio/0_wrong.mp3");
    sendHome(k);
    state_.wrongDrops += 1;
    return;
  }
  audio().playEffect("audio/0_right.mp3");
  piece->setLocalZOrder(kPieceZ);
  piece->setPosition(target->getPosition());
  if (table_.hidesTargetWhenPlaced) target->setVisible(false);
  state_.placed += 1;
  state_.pieces[k] = DragBoardState::kPlaced;
  startLoop(k);
  if (k == table_.heartPiece) showHeart();
  offerNext();
}

void DragBoardScene::sendHome(int k) {
  pieces_[k]->setLocalZOrder(kPieceZ);
  pieces_[k]->setPosition(holder_->getPosition());
  pieces_[k]->setScale(role(k).holderScale);
}

void DragBoardScene::startLoop(int k) {
  const PieceLoop& loop = role(k).loop;
  if (!loop.pattern) return;
  auto* frames = engine::Animation::createFromPattern(loop.pattern, loop.first, loop.last, loop.perFrame);
  if (frames->frames().empty()) {
    engine::log("activity %d: piece %d has no loop frames (%s)", values().number, k, loop.pattern);
    return;
  }
  engine::Action* cycle = engine::Animate::create(frames);
  if (loop.waitAfter > 0) cycle = Sequence::create({cycle, DelayTime::create(loop.waitAfter)});
  pieces_[k]->runAction(engine::RepeatForever::create(cycle));
}

void DragBoardScene::showHeart() {
  if (!heart_) return;
  heart_->setVisible(true);
  heart_->runAction(engine::RepeatForever::create(
      Sequence::create({ScaleTo::create(0.5, kPulseLarge * fit_), ScaleTo::create(0.5, kPulseSmall * fit_)})));
}

void DragBoardScene::putBackUnjudged(int k) {
  sendHome(k);
  stopHint(k);
}

// ---- the end of play ----

void DragBoardScene::afterPlay() {
  holder_->runAction(engine::FadeOut::create(0.5));
  controlBar().close();
  if (table_.removesTouchesAtTheEnd) removeTouchListener();
  markCompleted();
  engine::runAfter(this, table_.celebrationDelay, [this] { fn_stars(); });
}

// Placed pieces answer again: to taps only, or to whole touches, as the table says.
void DragBoardScene::afterPrevNextReturned() {
  if (isLeaving()) return;  // the celebration outlived a screen already on its way out
  if (table_.tapsOnlyAfterReturn)
    registerTapListener();
  else
    registerTouchListener();
  setPiecesAnswer(true);
}
