#pragma once
// The home screen: two play buttons into activity 1, the animated character,
// the showcase and info buttons into the parents' section, and the parental
// gate laid over it all (built hidden with the menu, see parental_gate*.cpp).
#include <array>
#include <string>

#include "engine/app/safe_area.h"
#include "engine/scene/button.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "menu/digit_words.h"

// What the main menu and its gate show to a reader.
struct MainMenuState {
  // What a right answer opens: 1 = the catalogue of other apps, 2 = the focus areas.
  int gatePurpose = 0;
  std::array<int, 3> askedDigits{};
  std::array<int, 3> enteredDigits{};
  int enteredCount = 0;
  std::array<std::string, 3> askedWords;
  // The picture number the showcase shows on this visit (1, 2, 3, 7, 8, 9 or 10).
  int showcaseNumber = 0;
};

class MainMenuScene : public engine::Layer {
 public:
  // A new scene of this screen, as the table of screens builds it; one new
  // instance, built and autoreleased (null when the build fails).
  static engine::Scene* createScene();
  static MainMenuScene* create();
  bool init() override;

  // Menu
  void bn_play_tapped(engine::Node* sender);
  void bn_showcase_touched(engine::Node* sender, engine::Button::TouchEvent event);
  void bn_info_touched(engine::Node* sender, engine::Button::TouchEvent event);
  void bn_more_tapped();
  void onKeyReleased(int keyCode);

  // Parental gate
  void fn_showLockScreen();
  void fn_hideLockScreen();
  void bn_x_tapped(engine::Node* sender);
  void fn_checkInput();
  void bn_close_tapped();
  void bn_base_tapped();

  const MainMenuState& state() const { return s_; }

  // The screen's nodes, owned by the tree (they go with the screen).
  engine::Sprite* background() const { return background_; }
  engine::Sprite* character() const { return character_; }
  engine::Sprite* showcasePicture() const { return showcasePicture_; }
  engine::Button* showcaseButton() const { return showcaseButton_; }
  engine::Button* infoButton() const { return infoButton_; }
  engine::Menu* lockScreen() const { return lockScreen_; }  // the gate overlay
  engine::MenuItemImage* lockBackdrop() const { return lockBackdrop_; }
  engine::MenuItemImage* lockPanel() const { return lockPanel_; }
  engine::MenuItemImage* lockClose() const { return lockClose_; }
  const std::array<engine::MenuItemImage*, kGateDigits>& lockKeys() const {
    return lockKeys_;
  }  // lockKeys()[d - 1] is key d
  const std::array<engine::MenuItemImage*, 3>& answerSlots() const { return answerSlots_; }
  const std::array<engine::Label*, 3>& slotLabels() const { return slotLabels_; }
  engine::Label* promptLabel() const { return promptLabel_; }

 private:
  void buildMusic();
  void buildCharacter(float vw, float vh);
  void buildPlayButtons(float vw, float vh);
  void buildShowcase();
  void buildInfoButton(float vh);
  void buildKeyListener();
  void fn_buildLockScreen(float vw, float vh);  // parental_gate_layout.cpp
  void fn_shakeLockScreen();

  MainMenuState s_;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* character_ = nullptr;
  engine::Sprite* showcasePicture_ = nullptr;
  engine::Button* showcaseButton_ = nullptr;
  engine::Button* infoButton_ = nullptr;
  engine::Menu* lockScreen_ = nullptr;
  engine::MenuItemImage* lockBackdrop_ = nullptr;
  engine::MenuItemImage* lockPanel_ = nullptr;
  engine::MenuItemImage* lockClose_ = nullptr;
  std::array<engine::MenuItemImage*, kGateDigits> lockKeys_{};
  std::array<engine::MenuItemImage*, 3> answerSlots_{};
  std::array<engine::Label*, 3> slotLabels_{};
  engine::Label* promptLabel_ = nullptr;
  // The corner controls (the showcase with its picture, info) and the gate's
  // close button, kept clear of a display cutout.
  engine::SafeAreaKeeper safeArea_;
};
