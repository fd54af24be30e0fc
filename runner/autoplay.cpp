#include "runner/autoplay.h"

#include <algorithm>
#include <cmath>

#include "runner/autoplay_moves.h"
#include "runner/autoplay_path.h"
#include "runner/game_session.h"
#include "screens/game_screens.h"

using namespace autoplay;
using engine::Vec2;
using Kind = ScriptCommand::Kind;

namespace {
constexpr int kActivities = 8;
constexpr double kFrame = 1.0 / 60;
constexpr const char* kNext = "common/bn_next.png";
constexpr const char* kHome = "common/bn_home.png";
constexpr const char* kHolder = "common/holder.png";
constexpr const char* kCardBack = "game_5/5_card_0.png";
constexpr const char* kGatePanel = "0_childLock/base/base_blue.png";
constexpr const char* kStar = "common/star.png";

// The outlines a character or sticker in the holder may be dropped on.
const std::vector<std::string>& dropTargets(int activity) {
  static const std::vector<std::string> kTargets[kActivities + 1] = {
      {},
      {"game_1/1_final1.png", "game_1/1_final2.png", "game_1/1_final3.png", "game_1/1_final4.png"},
      {"game_2/2_ch1_0.png", "game_2/2_ch2_0.png"},
      {},
      {"4_ch1_0.png", "4_ch2_0.png", "game_4/4_lamb_0.png", "4_ch4_0.png", "4_ch5_0.png"},
      {},
      {},
      {"7_ch1_0.png", "7_ch2_0.png", "7_ch3_0.png", "7_ch4_0.png", "7_ch5_0.png"},
      {},
  };
  return kTargets[activity];
}

// The point of `box` nearest its centre that lies on the ground and under none
// of `covers` (a button over it would take the touch, a holder would keep a drop).
Vec2 uncoveredPoint(const engine::Rect& box, const std::vector<engine::Rect>& ground,
                    const std::vector<ShownNode>& covers) {
  Vec2 best(box.midX(), box.midY());
  float bestDistance = -1;
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      Vec2 p(box.minX() + box.size.width * (0.1f + 0.8f * float(i) / kSteps),
             box.minY() + box.size.height * (0.1f + 0.8f * float(j) / kSteps));
      auto inside = [&](const engine::Rect& r) { return r.containsPoint(p); };
      if (!std::any_of(ground.begin(), ground.end(), inside)) continue;
      if (std::any_of(covers.begin(), covers.end(), [&](const ShownNode& c) { return inside(c.box); })) continue;
      float d = std::hypot(p.x - box.midX(), p.y - box.midY());
      if (bestDistance < 0 || d < bestDistance) {
        best = p;
        bestDistance = d;
      }
    }
  return best;
}

// 1..8 on an activity's scene, else 0.
int activityNumber(const ScreenRow* row) { return row && row->activity <= kActivities ? row->activity : 0; }
bool is(const ScreenRow* row, ScreenName name) { return row && row->screen == name; }
}  // namespace

bool Autoplay::step(GameSession& game) {
  if (!watch(game)) return false;
  if (!player_ || player_->finished()) {
    Plan next = plan(game);
    if (next.empty()) next.push_back(waitFor(kFrame));
    player_ = std::make_unique<ScriptPlayer>(std::move(next), dumpOut_);
  }
  if (!player_->step(game)) {
    error_ = "autoplay: " + player_->error();
    return false;
  }
  return true;
}

bool Autoplay::watch(GameSession& game) {
  std::string screen = screenNameOf(game.screen());
  if (screen != visit_.screen) visit_ = Visit{screen, game.now(), gameScreens().named(screen)};
  if (game.now() - visit_.since > kStuckSeconds) {
    error_ = "autoplay: no way on from " + (screen.empty() ? std::string("the start") : screen) + " after " +
             std::to_string(int(kStuckSeconds)) + " s";
    return false;
  }
  // Every frame, so that a bar that fades just before the ring moves on by itself is seen:
  // the control bar is there while an activity plays, and fades when it is complete.
  if (int number = activityNumber(visit_.row); number && !visit_.finished) {
    bool next = findPictureOnScreen(game.screen(), kNext) != nullptr;
    if (next) visit_.sawNext = true;
    if (!next && visit_.sawNext) {
      visit_.finished = true;
      visit_.finishedAt = game.now();
      completed_.insert(number);
    }
  }
  if (onMoment_) watchMoments(game);
  return true;
}

void Autoplay::moment(const std::string& name) {
  if (moments_.insert(name).second) onMoment_(name);
}

void Autoplay::watchMoments(GameSession& game) {
  double now = game.now(), in = now - visit_.since;
  if (is(visit_.row, ScreenName::kSplash) && in >= 0.5) moment("splash");
  if (is(visit_.row, ScreenName::kMainMenu)) {
    if (in >= 1.5) moment("menu");
    if (findPictureOnScreen(game.screen(), kGatePanel)) {
      if (visit_.gateAt < 0) visit_.gateAt = now;
      if (now - visit_.gateAt >= 0.5) moment("gate");
    }
  }
  if (is(visit_.row, ScreenName::kFocusAreas) && in >= 1.5) moment("focus areas");
  if (is(visit_.row, ScreenName::kMoreApps) && in >= 1.5) moment("catalogue");
  int number = activityNumber(visit_.row);
  if (!number || laps_ > 0) return;
  std::string activity = "activity " + std::to_string(number);
  if (in >= 0.5) moment("page turn");
  if (in >= 2.0) moment(activity + " start");
  bool nextBack = visit_.finished && findPictureOnScreen(game.screen(), kNext);
  if (visit_.finished && visit_.starsAt < 0 && findPictureOnScreen(game.screen(), kStar)) visit_.starsAt = now;
  // Mid-play: before the celebration (activity 2's question comes after its completion).
  if (in >= 5.0 && visit_.starsAt < 0 && !nextBack) moment(activity + " mid-play");
  // The celebration: its stars once they have grown, or the end where it has none.
  if ((visit_.starsAt >= 0 && now - visit_.starsAt >= 0.6) || nextBack) moment(activity + " celebration");
}

Autoplay::Plan Autoplay::plan(GameSession& game) {
  std::vector<ShownNode> shown = shownNodes(game.screen());
  if (int number = activityNumber(visit_.row)) return planActivity(number, shown);
  if (is(visit_.row, ScreenName::kMainMenu)) return planMenu(shown);
  if (is(visit_.row, ScreenName::kFocusAreas) || is(visit_.row, ScreenName::kMoreApps)) return planParents(shown);
  return {waitFor(0.25)};  // the splash, or a screen on its way
}

Autoplay::Plan Autoplay::planActivity(int number, const std::vector<ShownNode>& shown) {
  // Once complete, its prev and next come back when the child may move on.
  const ShownNode* next = find(shown, kNext);
  if (visit_.finished && next) return {tapAt(next->centre()), waitFor(1.5)};

  if (number == 1 && !visit_.finished && int(completed_.size()) == kActivities) {
    // The whole ring is done: home (taps wait while the page still turns).
    homeTapped_ = true;
    return {tapPicture(kHome), waitFor(1.0)};
  }

  int attempt = visit_.attempts++;
  const ShownNode* holder = find(shown, kHolder);
  if (holder && !dropTargets(number).empty()) {
    // Try the outlines in turn: a wrong one sends the character back to the holder.
    std::vector<const ShownNode*> targets;
    for (const std::string& picture : dropTargets(number))
      if (const ShownNode* target = find(shown, picture)) targets.push_back(target);
    if (targets.empty()) return {waitFor(0.3)};
    // Dropped where the outline is clear of the holder: a drag that never leaves the holder is no drop.
    const ShownNode* target = targets[size_t(attempt) % targets.size()];
    Vec2 drop = uncoveredPoint(target->box, {target->box}, {*holder});
    return {dragBetween(holder->centre(), drop, 0.3), waitFor(0.2)};
  }
  switch (number) {
    case 2: {  // the colour question: each picture in turn until the right one
      std::vector<ShownNode> options = startingWith(shown, "game_2/2_color");
      if (options.empty()) return {waitFor(0.3)};
      return {tapAt(options[size_t(attempt) % options.size()].centre()), waitFor(1.5)};
    }
    case 3: {  // the head along the open pieces to the gate
      const ShownNode* head = find(shown, "game_3/3_head.png");
      const ShownNode* gate = find(shown, "game_3/3_gate_1.png");
      std::vector<engine::Rect> ground;
      for (const ShownNode& piece : startingWith(shown, "game_3/3_path_")) ground.push_back(piece.box);
      if (!head || !gate || ground.empty()) return {waitFor(0.3)};
      std::vector<Vec2> way =
          wayAlong(ground, uncoveredPoint(head->box, ground, startingWith(shown, "common/bn_")), gate->centre(), 6);
      if (way.size() < 2) return {waitFor(0.5)};
      Plan drag{touchAt(Kind::TouchDown, way.front())};
      for (size_t i = 1; i < way.size(); ++i) {
        drag.push_back(touchAt(Kind::TouchMove, way[i]));
        drag.push_back(waitFor(kFrame));
      }
      drag.push_back(touchAt(Kind::TouchUp, way.back()));
      drag.push_back(waitFor(1.0));
      return drag;
    }
    case 5: {  // the card asked for: each in turn until the right one
      std::vector<ShownNode> cards = inReadingOrder(startingWith(shown, "game_5/5_card_"));
      if (cards.empty()) return {waitFor(0.3)};
      return {tapAt(cards[size_t(attempt) % cards.size()].centre()), waitFor(2.5)};
    }
    case 6: {  // whichever lamb is up takes the tap
      std::vector<ShownNode> lambs = startingWith(shown, "6_lamb_");
      if (lambs.empty()) return {waitFor(0.3)};
      return {tapAt(lambs[size_t(attempt) % lambs.size()].centre()), waitFor(0.1)};
    }
    case 8: {  // pairs: the first face-down card with each other one in turn
      std::vector<ShownNode> faceDown;
      for (const ShownNode& node : shown)
        if (node.picture == kCardBack) faceDown.push_back(node);
      faceDown = inReadingOrder(faceDown);
      if (faceDown.empty()) return {waitFor(0.3)};
      if (faceDown.size() < visit_.fewestChoices) {  // a pair was found: start afresh
        visit_.fewestChoices = faceDown.size();
        visit_.attempts = 1;
        attempt = 0;
      }
      // An odd number face down: one card waits for its second (a tap went to an ad break).
      if (faceDown.size() % 2) return {tapAt(faceDown[size_t(attempt) % faceDown.size()].centre()), waitFor(2.5)};
      const ShownNode& second = faceDown[1 + size_t(attempt) % (faceDown.size() - 1)];
      return {tapAt(faceDown[0].centre()), waitFor(0.5), tapAt(second.centre()), waitFor(2.5)};
    }
    default:
      return {waitFor(0.3)};
  }
}

Autoplay::Plan Autoplay::planMenu(const std::vector<ShownNode>& shown) {
  if (homeTapped_) {  // back on the menu after a whole ring: the parents' screens come next
    homeTapped_ = false;
    completed_.clear();
    parentsDue_ = true;
  }
  if (parentsSeen_) {  // and back from them: the lap is done
    parentsSeen_ = false;
    ++laps_;
  }
  // The gate is open: a parent reads the three digits and taps them.
  if (find(shown, "0_childLock/base/base_blue.png")) {
    for (const ShownNode& node : shown) {
      std::vector<int> digits = spelledDigits(node.text);
      if (digits.empty()) continue;
      Plan taps{waitFor(0.8)};  // a parent reads before tapping
      for (int digit : digits) {
        taps.push_back(tapPicture("0_childLock/bn_blue/bn_blue_" + std::to_string(digit) + "_0.png"));
        taps.push_back(waitFor(0.3));
      }
      taps.push_back(waitFor(1.5));
      return taps;
    }
    return {waitFor(0.3)};
  }
  if (parentsDue_) return {tapPicture("mainMenu/bn_info.png"), waitFor(1.0)};
  return {tapPicture("mainMenu/bn_play.png"), waitFor(1.5)};
}

Autoplay::Plan Autoplay::planParents(const std::vector<ShownNode>& shown) {
  parentsDue_ = false;
  parentsSeen_ = true;
  int step = visit_.attempts++;
  if (is(visit_.row, ScreenName::kFocusAreas)) {
    // Every focus area, then on to the catalogue.
    constexpr int kAreas = 6;
    if (step < kAreas)
      return {tapPicture("0_moreSection/buttons/bn_focusArea_" + std::to_string(step + 1) + "_0.png"), waitFor(0.8)};
    return {tapPicture("0_moreSection/buttons/bn_more.png"), waitFor(1.5)};
  }
  // The catalogue: scroll down and back, then close.
  const ShownNode* close = find(shown, "0_moreSection/buttons/bn_close.png");
  Vec2 middle = close ? Vec2(close->centre().x / 2, close->centre().y / 2) : Vec2(400, 300);
  if (step < 2) {
    Vec2 lower{middle.x, middle.y * 0.5f}, upper{middle.x, middle.y * 1.5f};
    return {step == 0 ? dragBetween(lower, upper, 0.4) : dragBetween(upper, lower, 0.4), waitFor(0.8)};
  }
  return {tapPicture("0_moreSection/buttons/bn_close.png"), waitFor(1.5)};
}
