#pragma once
// The parents' screen of the game's six focus areas: a large picture that
// describes the selected area, six area buttons in a ring over it, and the
// corner buttons to the privacy page, the catalogue and the main menu. Every
// visit starts with area 1 selected.
#include <array>

#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "parents/corner_menu.h"

class FocusAreasScene : public engine::Layer {
 public:
  static constexpr int kAreas = 6;
  // A new scene of this screen, as the table of screens builds it; one new
  // instance, built and autoreleased (null when the build fails).
  static engine::Scene* createScene();
  static FocusAreasScene* create();
  bool init() override;

  void bn_privacy_tapped();
  void bn_more_tapped();
  void bn_close_tapped();
  // The handler of all six area buttons, told which one (1..6).
  void bn_focusArea_tapped(int area);

  engine::Sprite* getBackground() const { return background_; }
  engine::MenuItemImage* getAreaButton(int area) const { return areaButtons_.at(area - 1); }
  engine::Sprite* getHighlight(int area) const { return highlights_.at(area - 1); }

 private:
  void fitOnScreen(float W, float H);

  // Non-owning: the node tree owns them.
  engine::Sprite* background_ = nullptr;
  parents::CornerButtons corner_;
  engine::Menu* areaMenu_ = nullptr;
  std::array<engine::MenuItemImage*, kAreas> areaButtons_{};
  std::array<engine::Sprite*, kAreas> highlights_{};
};
