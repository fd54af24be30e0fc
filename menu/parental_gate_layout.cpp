// The parental gate's overlay, built hidden together with the main menu: a
// dark backdrop that closes it, the panel, the close button, the number pad
// 1..9 (each key tagged with its digit), three answer slots that never react,
// and the prompt and slot labels.
#include <algorithm>

#include "app/screen_fit.h"
#include "engine/app/director.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "menu/main_menu_scene.h"

using engine::MenuItemImage;
using engine::Node;
using engine::Size;

namespace {
constexpr const char* kFont = "fonts/MYRIADPRO-BOLD.ttf";
constexpr engine::Color3B kTextColour{102, 102, 102};
constexpr int kGateZ = 10;  // over the whole menu
// The close button's centre inside the panel's top-right corner, by its own size.
constexpr float kCloseInsetX = 0.12f, kCloseInsetYDivisor = 7.5f;
constexpr float kSlotsUp = 0.9f;    // the answer slots above the centre, in key heights
constexpr float kPromptUp = 0.74f;  // the question's line, of the panel's height
// Text sizes at a 1920-wide design, scaled to the visible width.
constexpr float kTextDesignWidth = 1920, kSlotTextSize = 80, kPromptTextSize = 55;

std::string keyPicture(int digit, int look) {
  return "0_childLock/bn_blue/bn_blue_" + std::to_string(digit) + "_" + std::to_string(look) + ".png";
}

// Twice the picture's size, or more where the design area is taller or wider
// than that (a 1024-wide design may be up to 1079 high): nothing of the menu
// may show, or take a tap, around the gate. One unit over each edge, so that
// rounding never leaves a seam.
float backdropScale(Size picture, engine::Vec2 centre) {
  Size design = engine::Director::getInstance().getWinSize();
  auto cover = [](float centre, float length, float picture) {
    return picture > 0 ? 2 * (std::max(centre, length - centre) + 1) / picture : 0.f;
  };
  return std::max({2.0f, cover(centre.x, design.width, picture.width), cover(centre.y, design.height, picture.height)});
}

engine::Label* grayLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
  label->setTextColor(kTextColour);
  return label;
}
}  // namespace

void MainMenuScene::fn_buildLockScreen(float vw, float vh) {
  lockScreen_ = engine::Menu::create();
  lockScreen_->setPosition(0, 0);
  addChild(lockScreen_, kGateZ);
  lockScreen_->setVisible(false);

  lockBackdrop_ = MenuItemImage::create("0_childLock/base/bg_black.png", "0_childLock/base/bg_black.png",
                                        [this](Node*) { bn_close_tapped(); });
  lockBackdrop_->setPosition(vw / 2, vh / 2);
  lockBackdrop_->setScale(backdropScale(lockBackdrop_->getContentSize(), {vw / 2, vh / 2}));
  lockScreen_->addChild(lockBackdrop_);

  lockPanel_ = MenuItemImage::create("0_childLock/base/base_blue.png", "0_childLock/base/base_blue.png",
                                     [this](Node*) { bn_base_tapped(); });
  lockPanel_->setPosition(vw / 2, vh / 2);
  lockScreen_->addChild(lockPanel_);
  Size panel = lockPanel_->getContentSize();

  lockClose_ = MenuItemImage::create("0_childLock/bn_close/bn_close_0.png", "0_childLock/bn_close/bn_close_1.png",
                                     [this](Node*) { bn_close_tapped(); });
  Size close = lockClose_->getContentSize();
  lockClose_->setPosition(vw / 2 + panel.width / 2 - kCloseInsetX * close.width,
                          vh / 2 + panel.height / 2 - close.height / kCloseInsetYDivisor);
  lockScreen_->addChild(lockClose_);

  Size key;
  for (int digit = 1; digit <= kGateDigits; ++digit) {
    auto* item = MenuItemImage::create(keyPicture(digit, 0), keyPicture(digit, 1),
                                       [this](Node* sender) { bn_x_tapped(sender); });
    if (digit == 1) key = item->getContentSize();
    item->setTag(digit);
    lockKeys_[digit - 1] = item;
  }
  const float column[3] = {vw / 2 - 1.3f * key.width, vw / 2, vw / 2 + 1.3f * key.width};
  const float topRow = vh / 2 - 0.2f * key.height;
  const float middleRow = vh / 2 - 1.5f * key.height;
  const float row[3] = {topRow, middleRow, middleRow - 1.3f * key.height};
  for (int i = 0; i < kGateDigits; ++i) {
    lockKeys_[i]->setPosition(column[i % 3], row[i / 3]);
    lockScreen_->addChild(lockKeys_[i]);
  }

  for (int i = 0; i < 3; ++i) {
    auto* slot = MenuItemImage::create("0_childLock/bn_blue/bn_blue_0.png", "0_childLock/bn_blue/bn_blue_0.png");
    slot->setPosition(column[i], vh / 2 + kSlotsUp * key.height);
    slot->setEnabled(false);
    lockScreen_->addChild(slot);
    answerSlots_[i] = slot;

    Size inside = slot->getContentSize();
    engine::Label* label = grayLabel("0", vw / kTextDesignWidth * kSlotTextSize);
    label->setLineWidth(inside.width);
    label->setPosition(inside.width / 2, inside.height / 2);
    slot->addChild(label);
    slotLabels_[i] = label;
  }

  promptLabel_ = grayLabel("ONE, TWO, THREE", vw / kTextDesignWidth * kPromptTextSize);
  promptLabel_->setPosition(panel.width / 2, kPromptUp * panel.height);
  lockPanel_->addChild(promptLabel_);

  // Where the screen shows less than the design area, the panel and its close
  // button (the title is in the panel's picture) are drawn smaller, so that
  // every control lies wholly on screen; the backdrop covers it all anyway.
  ScreenFit fit = fitOnScreen(shownBoxes({lockPanel_, lockClose_}), {vw / 2, vh / 2});
  fit.applyToAll(std::initializer_list<Node*>{lockPanel_, lockClose_});
  fit.applyToAll(lockKeys_);
  fit.applyToAll(answerSlots_);
}
