#pragma once
// The home screen: two play buttons into activity 1, the animated character,
// the showcase and info buttons into the parents' section, and the parental
// gate laid over it all (built hidden with the menu, see parental_gate*.cpp).
#include <array>
#include <string>

#include "engine/scene/button.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"

class MainMenuScene : public engine::Layer {
 public:
  static constexpr const char* kClassName = "MainMenuScene";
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

  // What a right answer opens: 1 = the catalogue of other apps, 2 = the focus areas.
  int gatePurpose = 0;
  std::array<int, 3> askedDigits{};
  std::array<int, 3> enteredDigits{};
  int enteredCount = 0;
  std::array<std::string, 3> askedWords;

  // The picture number the showcase shows on this visit (1, 2, 3, 7, 8, 9 or 10).
  int showcaseNumber = 0;

  // Nodes, owned by the tree (the screen's nodes go with the screen).
  engine::Sprite* background = nullptr;
  engine::Sprite* character = nullptr;
  engine::Sprite* showcasePicture = nullptr;
  engine::Button* showcaseButton = nullptr;
  engine::Button* infoButton = nullptr;
  engine::Menu* lockScreen = nullptr;  // the gate overlay
  engine::MenuItemImage* lockBackdrop = nullptr;
  engine::MenuItemImage* lockPanel = nullptr;
  engine::MenuItemImage* lockClose = nullptr;
  std::array<engine::MenuItemImage*, 9> lockKeys{};  // lockKeys[d - 1] is key d
  std::array<engine::MenuItemImage*, 3> answerSlots{};
  std::array<engine::Label*, 3> slotLabels{};
  engine::Label* promptLabel = nullptr;

 private:
  void buildMusic();
  void buildCharacter(float vw, float vh);
  void buildPlayButtons(float vw, float vh);
  void buildShowcase();
  void buildInfoButton(float vh);
  void buildKeyListener();
  void fn_buildLockScreen(float vw, float vh);  // parental_gate_layout.cpp
  void fn_shakeLockScreen();
};
