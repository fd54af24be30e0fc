/*
 * Builds the six buttons of an activity screen, places them along the top and switches them
 * between their states. The layout works inwards from both corners, each button placed from one
 * already set. Question and sound buttons change together: they can be switched on and off with
 * their look unchanged, or held and released with their opacity changed too. When any of this
 * happens is left to the owner, whose handlers the buttons call.
 */
#include "activities/control_bar.h"

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"

using engine::MenuItemImage;

namespace {
constexpr int kBarZ = 10;  // above every activity's playing field
constexpr float kArrowScale = 0.8f;
constexpr uint8_t kFullOpacity = 255;
constexpr double kFadeSeconds = 0.5;
// prev and next sit in the top corners, their centres this part of their size in.
constexpr float kCornerDivisor = 1.5f;
constexpr float kPulseLarge = 1.1f, kPulseSmall = 0.9f;  // next's pulse once it is back
}  // namespace

void ControlBar::build(engine::Node* layer, engine::Size visible, bool musicButtons, ControlBarHandlers handlers) {
  musicButtons_ = musicButtons;
  bar_ = engine::Menu::create();
  bar_->setPosition(0, 0);
  layer->addChild(bar_, kBarZ);
  auto item = [this](const char* picture, std::function<void()> handler, float scale) {
    MenuItemImage* button =
        MenuItemImage::create(picture, picture, [handler = std::move(handler)](engine::Node*) { handler(); });
    // Has to be set before place runs, which measures the scaled boxes: an arrow picture 100 wide
    // counts as 80.
    button->setScale(scale);
    bar_->addChild(button);
    return button;
  };
  prev_ = item("common/bn_prev.png", std::move(handlers.prev), kArrowScale);
  next_ = item("common/bn_next.png", std::move(handlers.next), kArrowScale);
  home_ = item("common/bn_home.png", std::move(handlers.home), 1.0f);
  question_ = item("common/bn_question.png", std::move(handlers.question), 1.0f);
  soundOne_ = item("common/bn_sound1.png", std::move(handlers.soundOne), 1.0f);
  soundTwo_ = item("common/bn_sound2.png", std::move(handlers.soundTwo), 1.0f);
  place(visible);
  // The buttons are hidden rather than left out, so the layout and the calls that enable or fade
  // them need no special case.
  if (!musicButtons_) {
    soundOne_->setVisible(false);
    soundTwo_->setVisible(false);
  }
}

void ControlBar::place(engine::Size visible) {
  engine::Size p = prev_->getBoundingBox().size;
  // For an arrow 80 wide the centre lies 80 / 1.5, about 53, from the edge, which leaves a margin
  // of about 13 beside it.
  prev_->setPosition(p.width / kCornerDivisor, visible.height - p.height / kCornerDivisor);
  engine::Size n = next_->getBoundingBox().size;
  next_->setPosition(visible.width - n.width / kCornerDivisor, visible.height - n.height / kCornerDivisor);
  // Half of prev's width reaches its right edge, and a whole home width more leaves a gap of half
  // a home button between the two. The question button mirrors this on the other side.
  home_->setPosition(prev_->getPositionX() + p.width / 2 + home_->getBoundingBox().size.width, prev_->getPositionY());
  question_->setPosition(next_->getPositionX() - n.width / 2 - question_->getBoundingBox().size.width,
                         next_->getPositionY());
  // Both sound buttons take the same spot, since showMusicChoice shows one at a time.
  for (MenuItemImage* sound : {soundOne_, soundTwo_})
    sound->setPosition(question_->getPositionX() - n.width / 2 - sound->getBoundingBox().size.width,
                       next_->getPositionY());
  safeArea_.keep({prev_, home_});
  safeArea_.keep({next_, question_, soundOne_, soundTwo_});
}

void ControlBar::showMusicChoice(MusicChoice choice) {
  // Without this return, one of the buttons hidden by build would appear.
  if (!musicButtons_) return;
  // The button on show offers the other choice. While the common tune is chosen soundOne is
  // visible; its tap selects the activity's own tune, and soundTwo takes its place.
  soundOne_->setVisible(choice == MusicChoice::kCommonTune);
  soundTwo_->setVisible(choice != MusicChoice::kCommonTune);
}

void ControlBar::forQuestionAndSound(const std::function<void(MenuItemImage*)>& change) {
  for (MenuItemImage* b : {question_, soundOne_, soundTwo_})
    if (b) change(b);
}

void ControlBar::setQuestionAndSoundEnabled(bool enabled) {
  forQuestionAndSound([enabled](MenuItemImage* b) { b->setEnabled(enabled); });
}

void ControlBar::holdQuestionAndSound() {
  forQuestionAndSound([](MenuItemImage* b) {
    b->setEnabled(false);
    b->setOpacity(kDisabledOpacity);
  });
}

// The sound button that is hidden is enabled as well; visibility stays with showMusicChoice.
void ControlBar::releaseQuestionAndSound() {
  forQuestionAndSound([](MenuItemImage* b) {
    b->setEnabled(true);
    b->setOpacity(kFullOpacity);
  });
}

// A later releaseQuestionAndSound would bring the question and sound buttons back, so
// ActivityScene::fn_resetBG skips that call while the activity waits to move on.
void ControlBar::close() {
  for (MenuItemImage* b : {prev_, next_, home_, question_, soundOne_, soundTwo_}) {
    b->runAction(engine::FadeOut::create(kFadeSeconds));
    b->setEnabled(false);
  }
}

void ControlBar::bringBackPrevAndNext() {
  for (MenuItemImage* b : {prev_, next_}) {
    b->setVisible(true);
    b->setEnabled(true);
    b->setOpacity(1);  // fading in from nearly nothing
    b->runAction(engine::FadeIn::create(kFadeSeconds));
  }
  // ScaleTo sets absolute scales, so next swings between 1.1 and 0.9, once a second, and does not
  // return to its first 0.8. The pulse runs alongside the fade-in, while prev keeps its size.
  next_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.5, kPulseLarge), engine::ScaleTo::create(0.5, kPulseSmall)})));
}
