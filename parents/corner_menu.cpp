/*
 * Builds one menu of three buttons on the caller's layer and places each by its own measured size
 * against the visible area. The returned struct gives the caller the buttons for further layout
 * and owns the keeper that holds them clear of cutouts.
 */
#include "parents/corner_menu.h"

#include "engine/app/director.h"

namespace parents {
namespace {
constexpr int kCornerZ = 10;  // over everything else of the screen

// A corner button shows the same picture pressed or not.
engine::MenuItemImage* cornerButton(const std::string& picture, engine::MenuItem::Callback onTap) {
  return engine::MenuItemImage::create(picture, picture, std::move(onTap));
}
}  // namespace

CornerButtons addCornerMenu(engine::Node* layer, const std::string& otherPicture, engine::MenuItem::Callback onPrivacy,
                            engine::MenuItem::Callback onOther, engine::MenuItem::Callback onClose) {
  engine::Size visible = engine::Director::getInstance().getVisibleSize();
  const float W = visible.width, H = visible.height;
  CornerButtons b;
  b.menu = engine::Menu::create();
  b.menu->setPosition(0, 0);
  layer->addChild(b.menu, kCornerZ);

  b.privacy = cornerButton("0_moreSection/buttons/bn_privacy.png", std::move(onPrivacy));
  engine::Size box = b.privacy->getBoundingBox().size;
  b.privacy->setPosition(box.width / 2, box.height / 2);
  b.menu->addChild(b.privacy);

  b.other = cornerButton(otherPicture, std::move(onOther));
  box = b.other->getBoundingBox().size;
  b.other->setPosition(W - box.width / 2, box.height / 2);
  b.menu->addChild(b.other);

  b.close = cornerButton("0_moreSection/buttons/bn_close.png", std::move(onClose));
  box = b.close->getBoundingBox().size;
  // The centre is a full button size from both edges, so half a button stays free: at W = 1000 and
  // a width of 80 the centre is at 920, the right edge at 960.
  b.close->setPosition(W - box.width, H - box.height);
  b.menu->addChild(b.close);
  b.safeArea = std::make_unique<engine::SafeAreaKeeper>();
  // One call per button, not one group of three.
  for (engine::MenuItemImage* button : {b.privacy, b.other, b.close}) b.safeArea->keep({button});
  return b;
}

}  // namespace parents
