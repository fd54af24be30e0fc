#include "runner/monkey.h"

#include <limits>
#include <vector>

#include "engine/app/director.h"
#include "engine/input/key_codes.h"
#include "engine/input/touch_phase.h"
#include "menu/digit_words.h"
#include "runner/game_session.h"
#include "runner/scene_query.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {
constexpr double kStartChance = 0.15;  // per idle frame: about nine things a second
}

Vec2 Monkey::somewhere(GameSession& game) {
  engine::Size visible = game.director().getVisibleSize();
  // A little beyond the edges too: fingers slip off the screen.
  std::uniform_real_distribution<float> x(-20, visible.width + 20), y(-20, visible.height + 20);
  return {x(random_), y(random_)};
}

Vec2 Monkey::somePicture(GameSession& game) {
  std::vector<ShownNode> shown = shownNodes(game.screen());
  std::erase_if(shown, [](const ShownNode& n) { return n.picture.empty(); });
  if (shown.empty()) return somewhere(game);
  return shown[size_t(between(0, int(shown.size()) - 1))].centre();
}

void Monkey::step(GameSession& game) {
  switch (doing_) {
    case Doing::Nothing:
      if (game.director().isTransitioning() || game.director().isSceneChangePending()) burst(game);
      if (chance(kStartChance)) startSomething(game);
      return;
    case Doing::Holding:
      if (--framesLeft_ > 0) return;
      game.touch(chance(0.1) ? TouchPhase::Cancelled : TouchPhase::Ended, from_, finger_);
      break;
    case Doing::Dragging: {
      float t = 1 - float(framesLeft_) / float(dragFrames_);
      game.touch(TouchPhase::Moved, from_ + (to_ - from_) * t, finger_);
      if (chance(0.02)) game.touch(TouchPhase::Began, somePicture(game), 1 - finger_);  // another finger lands
      if (--framesLeft_ > 0) return;
      if (chance(0.9)) game.touch(TouchPhase::Ended, to_, finger_);  // else it never lifts
      break;
    }
    case Doing::Away:
      if (--framesLeft_ > 0) return;
      game.foreground();
      break;
    case Doing::Idle:
      if (--framesLeft_ > 0) return;
      break;
  }
  doing_ = Doing::Nothing;
}

// Quick successions while a screen changes: taps, back and the lifecycle.
void Monkey::burst(GameSession& game) {
  if (!chance(0.3)) return;
  ++events_;
  switch (between(0, 3)) {
    case 0:
      game.tap(somePicture(game));
      break;
    case 1:
      game.touch(TouchPhase::Began, somewhere(game), between(0, 1));
      break;
    case 2:
      game.key(engine::kKeyBack);
      break;
    default:
      game.background();
      game.foreground();
  }
}

// The gate asks for three digits spelled out ("seven, two, five"); its keys
// show bn_blue_<digit>_0.png. Nothing happens when no question is shown.
void Monkey::answerTheGate(GameSession& game) {
  std::vector<int> digits;
  for (const ShownNode& node : shownNodes(game.screen())) {
    if (node.text.empty()) continue;
    std::vector<int> found;
    for (size_t start = 0; start <= node.text.size();) {
      size_t comma = node.text.find(", ", start);
      std::string word = node.text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      for (int d = 1; d <= 9; ++d)
        if (word == digitWord(d)) found.push_back(d);
      if (comma == std::string::npos) break;
      start = comma + 2;
    }
    if (found.size() == 3) digits = found;
  }
  for (int d : digits)
    if (engine::Node* key =
            findPictureOnScreen(game.screen(), "0_childLock/bn_blue/bn_blue_" + std::to_string(d) + "_0.png"))
      game.tap(centreInWorld(key));
}

void Monkey::startSomething(GameSession& game) {
  ++events_;
  finger_ = chance(0.9) ? 0 : 1;
  int what = between(0, 99);
  if (what < 30) {  // a tap on a picture shown
    from_ = somePicture(game);
  } else if (what < 50) {  // a tap anywhere
    from_ = somewhere(game);
  } else if (what < 65) {  // a drag, mostly from a picture
    from_ = chance(0.7) ? somePicture(game) : somewhere(game);
    to_ = chance(0.5) ? somePicture(game) : somewhere(game);
    dragFrames_ = framesLeft_ = between(2, 90);
    game.touch(TouchPhase::Began, from_, finger_);
    doing_ = Doing::Dragging;
    return;
  } else if (what < 70) {  // a touch that never lifts
    game.touch(TouchPhase::Began, chance(0.5) ? somePicture(game) : somewhere(game), finger_);
    return;
  } else if (what < 73) {
    game.key(engine::kKeyBack);
    return;
  } else if (what < 76) {  // now and then a parent: the gate's question answered
    answerTheGate(game);
    return;
  } else if (what < 80) {  // any other key, pressed and released or only pressed
    int code = between(0, 320);
    if (chance(0.8))
      game.key(code);
    else
      game.director().onKey(code, true);
    return;
  } else if (what < 83) {  // to the background for up to two seconds
    game.background();
    doing_ = Doing::Away;
    framesLeft_ = between(1, 120);
    return;
  } else if (what < 86) {  // a touch at a point that is no number
    game.touch(TouchPhase::Began, {std::numeric_limits<float>::quiet_NaN(), 1}, finger_);
    return;
  } else {  // a pause: animations and voices play out
    doing_ = Doing::Idle;
    framesLeft_ = between(30, 300);
    return;
  }
  game.touch(TouchPhase::Began, from_, finger_);
  doing_ = Doing::Holding;
  framesLeft_ = between(1, 8);
}
