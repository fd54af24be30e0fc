// The parental gate: three different digits spelled as words must be tapped
// in that order on the pad. A right answer opens the parents' screen the gate
// was opened for; a wrong one shakes the overlay and closes it.
#include <cstdio>

#include "app/analytics_events.h"
#include "app/random_draw.h"
#include "app/screens.h"
#include "engine/action/composite_actions.h"
#include "engine/action/delayed_call.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine/app/transition.h"
#include "menu/digit_words.h"
#include "menu/main_menu_scene.h"
#include "menu/menu_events.h"

using engine::Director;

namespace {
constexpr engine::Color3B kParentsFade{32, 199, 100};
constexpr int kShakeTag = 7301;
constexpr int kAnswerDigits = 3;
constexpr double kCheckDelay = 0.2;  // after the third digit
// The shake: four moves of this long, each this part of the panel's width.
constexpr double kShakeStepSeconds = 0.05;
constexpr float kShakeDistance = 0.05f;
}  // namespace

void MainMenuScene::fn_showLockScreen() {
  lockScreen_->setVisible(true);
  // A right answer opens the parents' section: have its pictures ready.
  Director::getInstance().preparePicturesToo(picturesOfScreen(ScreenName::kFocusAreas));
  s_.enteredCount = 0;
  std::vector<int> digits =
      randomDistinct(kAnswerDigits, kGateDigits);  // each redrawn until it differs from the earlier ones
  for (int i = 0; i < 3; ++i) {
    s_.askedDigits[i] = digits[i];
    s_.askedWords[i] = digitWord(digits[i]);
    slotLabels_[i]->setString("");
  }
  promptLabel_->setString(gatePrompt(s_.askedWords));
}

void MainMenuScene::fn_hideLockScreen() { lockScreen_->setVisible(false); }

void MainMenuScene::bn_x_tapped(engine::Node* sender) {
  ++s_.enteredCount;
  if (s_.enteredCount > 3) return;  // taps beyond the third only count
  int digit = sender ? sender->getTag() : 0;
  s_.enteredDigits[s_.enteredCount - 1] = digit;
  char text[sizeof "-2147483648"];
  std::snprintf(text, sizeof text, "%d", digit);
  slotLabels_[s_.enteredCount - 1]->setString(text);
  if (s_.enteredCount == 3)
    // On the layer, not the overlay: closing the gate meanwhile does not cancel the check.
    engine::runAfter(this, kCheckDelay, [this] { fn_checkInput(); });
}

void MainMenuScene::fn_checkInput() {
  if (s_.enteredDigits != s_.askedDigits) {
    analytics::logBoth(menu_events::kCategory, menu_events::kLockCheck, menu_events::kWrongInput);
    fn_shakeLockScreen();
    return;
  }
  engine::Scene* next = nullptr;
  if (s_.gatePurpose == 1) {
    analytics::logBoth(menu_events::kCategory, menu_events::kLockCheck, menu_events::kRightForMore);
    next = newScreenScene(ScreenName::kMoreApps);
  } else if (s_.gatePurpose == 2) {
    analytics::logBoth(menu_events::kCategory, menu_events::kLockCheck, menu_events::kRightForInfo);
    next = newScreenScene(ScreenName::kFocusAreas);
  } else {
    return;  // no screen to open: nothing happens
  }
  Director::getInstance().replaceScene(engine::TransitionFade::create(1, next, kParentsFade));
}

// Four moves of 0.05 s that end where they started, then the gate closes.
void MainMenuScene::fn_shakeLockScreen() {
  float d = kShakeDistance * lockPanel_->getBoundingBox().size.width;
  // Two checks can overlap (gate closed and reopened during the wait): the
  // later shake restarts from the overlay's place, so it never drifts.
  lockScreen_->stopActionByTag(kShakeTag);
  lockScreen_->setPosition(0, 0);
  const double step = kShakeStepSeconds;
  auto* shake = engine::Sequence::create({engine::MoveBy::create(step, {d, 0}), engine::MoveBy::create(step, {-d, 0}),
                                          engine::MoveBy::create(step, {-d, 0}), engine::MoveBy::create(step, {d, 0}),
                                          engine::CallFunc::create([this] { fn_hideLockScreen(); })});
  shake->setTag(kShakeTag);
  lockScreen_->runAction(shake);
}

void MainMenuScene::bn_close_tapped() {
  analytics::logBoth(menu_events::kCategory, menu_events::kButtonTap, menu_events::kLockClosed);
  fn_hideLockScreen();
}

void MainMenuScene::bn_base_tapped() {
  // Nothing: the panel is there so that taps on it neither close the gate nor
  // reach what lies beneath.
}
