#include "activities/game03_scene.h"

#include "app/numbered_path.h"
#include "app/random_draw.h"
#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/touch.h"

using engine::FadeOut;
using engine::ScaleTo;
using engine::Sequence;
using engine::Sprite;
using engine::Vec2;

namespace {
constexpr int kPieceZ = 2, kGateZ = 3, kTrailZ = 4, kFinalZ = 4, kHeadZ = 5, kWaitingZ = 5, kCheeringZ = 6;
constexpr const char* kVerticalPiece = "game_3/3_path_v.png";
// The character beside the gate, by parts of its own size; the gate a tenth of
// its height above the bottom line, pulsing down to 0.9 while it waits.
constexpr float kBesideGateX = 0.4f, kBesideGateY = 0.55f, kGateRise = 0.1f, kGatePulseSmall = 0.9f;
constexpr int kLastCheerPicture = 13;
constexpr float kCheerPictureSeconds = 0.06f;
constexpr const char* kHorizontalPiece = "game_3/3_path_h.png";

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

// The character stands just right of the gate, its feet level with the gate's foot.
Vec2 besideTheGate(const Sprite* gate, const Sprite* character) {
  engine::Size g = gate->getContentSize(), c = character->getContentSize();
  return {gate->getPositionX() + g.width / 2 + kBesideGateX * c.width,
          gate->getPositionY() - g.height / 2 + kBesideGateY * c.height};
}
}  // namespace

// Before the background: the character's sheet, alone in the frame cache.
void Game03Scene::loadSheets() {
  auto& frames = engine::Director::getInstance().getSpriteFrameCache();
  frames.removeSpriteFrames();
  frames.addSpriteFramesWithFile("game_3/3_ch.plist", "game_3/3_ch.png");
}

void Game03Scene::buildBackgroundPieces() { buildGrid(); }

// Once the control bar stands: the board fitted to the screen (the whole of
// it as built where the whole design area shows), then the gate's pulse
// around its fitted size.
void Game03Scene::buildField() {
  std::vector<engine::Node*> touched{head_, gate_};
  for (int k = 1; k <= kPathPieces; ++k) touched.push_back(pieces_[k]);
  float s = fitField(touched, {waiting_, cheering_}).scale;
  gate_->runAction(engine::RepeatForever::create(
      Sequence::create({ScaleTo::create(0.5, 1.0f * s), ScaleTo::create(0.5, kGatePulseSmall * s)})));
}

void Game03Scene::buildGrid() {
  engine::Size vertical = Sprite::create(kVerticalPiece)->getContentSize();
  engine::Size horizontal = Sprite::create(kHorizontalPiece)->getContentSize();
  PathGridLines lines = pathGridLines(vw(), vh(), background()->getContentSize().height, vertical, horizontal);
  for (const PathPiece& p : pathPieces(lines)) {
    Sprite* piece = Sprite::create(p.vertical ? kVerticalPiece : kHorizontalPiece);
    piece->setPosition(p.centre);
    addChild(piece, kPieceZ);
    pieces_[p.number] = piece;
  }
  buildGateAndCharacters(lines);
  removeLayoutPieces();
}

void Game03Scene::buildGateAndCharacters(const PathGridLines& lines) {
  gate_ = Sprite::create("game_3/3_gate_1.png");
  gate_->setPosition(lines.xR, lines.yB + kGateRise * gate_->getContentSize().height);
  addChild(gate_, kGateZ);

  head_ = Sprite::create("game_3/3_head.png");
  head_->setPosition(lines.xL, lines.yT);
  addChild(head_, kHeadZ);

  waiting_ = Sprite::createWithSpriteFrameName("3_ch_0.png");
  waiting_->setPosition(besideTheGate(gate_, waiting_));
  waiting_->setVisible(true);
  addChild(waiting_, kWaitingZ);

  cheering_ = Sprite::createWithSpriteFrameName("3_ch_1.png");
  cheering_->setPosition(besideTheGate(gate_, cheering_));
  cheering_->setVisible(false);
  addChild(cheering_, kCheeringZ);
  auto* cheer = engine::Animation::createFromPattern("3_ch_%d.png", 1, kLastCheerPicture, kCheerPictureSeconds);
  cheering_->runAction(engine::RepeatForever::create(engine::Animate::create(cheer)));
}

void Game03Scene::removeLayoutPieces() {
  for (int k = 1; k <= kPathPieces; ++k) s_.segmentOpen[k] = 1;
  s_.pathLayout = randomUpTo(kPathLayouts);
  for (int k : removedPieces(s_.pathLayout)) {
    pieces_[k]->setVisible(false);
    s_.segmentOpen[k] = 0;
  }
}

bool Game03Scene::onOpenPiece(Vec2 at) const {
  for (int k = 1; k <= kPathPieces; ++k)
    if (s_.segmentOpen[k] == 1 && pieces_[k]->getBoundingBox().containsPoint(at)) return true;
  return false;
}

bool Game03Scene::onTouchBegan(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  if (head_->getBoundingBox().containsPoint(at))
    audio().playEffect(numberedPath("audio/0_lamb_%d.mp3", randomOneOrTwo()));
  stars().startTrail(at, kTrailZ);  // replaces one a touch that never ended may have left
  return true;
}

// The head follows only a finger that is on it and on an open piece, so it
// can never cross a gap or jump to where the finger has run ahead.
void Game03Scene::onTouchMoved(engine::Touch* touch) {
  Vec2 at = touch->getLocation();
  if (!head_->getBoundingBox().containsPoint(at) || !onOpenPiece(at)) return;
  head_->setPosition(at);
  stars().showTrailAt(at);
  waiting_->setVisible(false);
  cheering_->setVisible(true);
}

void Game03Scene::onTouchEnded(engine::Touch*, TouchEnd how) {
  stars().removeTrail();
  waiting_->setVisible(true);
  cheering_->setVisible(false);
  // Only a lift counts: passing over the gate completes nothing.
  if (how == TouchEnd::kLifted && head_->getBoundingBox().intersectsRect(gate_->getBoundingBox())) completeBoard();
}

void Game03Scene::completeBoard() {
  removeTouchListener();
  controlBar().close();
  for (engine::Node* n : std::initializer_list<engine::Node*>{gate_, head_, waiting_})
    n->runAction(FadeOut::create(0.5));
  for (int k = 1; k <= kPathPieces; ++k) pieces_[k]->runAction(FadeOut::create(0.5));

  final_ = fadeInPicture("game_3/3_final.png", kFinalZ);
  markCompleted();
  engine::runAfter(this, 2.0, [this] { fn_stars(); });
}
