#pragma once
// The three corner buttons both parents' screens share: privacy (flush with
// the bottom-left corner), a button to the other parents' screen (flush with
// the bottom-right corner) and close (a button's width in from the right and
// a button's height down from the top), in one menu at z-order 10.
#include <memory>
#include <string>

#include "engine/app/safe_area.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"

namespace parents {

struct CornerButtons {
  engine::Menu* menu = nullptr;
  engine::MenuItemImage* privacy = nullptr;
  engine::MenuItemImage* other = nullptr;  // "more" on the focus areas, "info" on the catalogue
  engine::MenuItemImage* close = nullptr;
  std::unique_ptr<engine::SafeAreaKeeper> safeArea;  // each button clear of a display cutout
};

CornerButtons addCornerMenu(engine::Node* layer, const std::string& otherPicture, engine::MenuItem::Callback onPrivacy,
                            engine::MenuItem::Callback onOther, engine::MenuItem::Callback onClose);

}  // namespace parents
