#include "parents/focus_areas_scene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/numbered_path.h"
#include "app/screen_fit.h"
#include "app/screens.h"
#include "engine/app/director.h"
#include "parents/catalogue.h"
#include "parents/parents_actions.h"

using engine::Director;
using engine::Size;

namespace {

constexpr int kAreasZ = 10;  // the area buttons over the picture

// The ring around the picture's centre, as fractions of the picture's box:
// areas 3 and 6 on the centre line, 1/2 above and 5/4 below, mirrored left
// and right.
struct RingSpot {
  float x, y;
};
constexpr RingSpot kRing[FocusAreasScene::kAreas] = {
    {-0.18f, 0.322f}, {0.18f, 0.322f}, {0.306f, 0}, {0.18f, -0.322f}, {-0.18f, -0.322f}, {-0.306f, 0},
};

// The header "For parents, Focus area i of 6" in the picture's top-left, as
// fractions of the picture's box from its lower-left corner.
constexpr float kHeaderX = 0.058f, kHeaderY = 0.797f, kHeaderWidth = 0.197f, kHeaderHeight = 0.107f;

std::string buttonPicture(int area) { return numberedPath("0_moreSection/buttons/bn_focusArea_%d_0.png", area); }
std::string pressedPicture(int area) { return numberedPath("0_moreSection/buttons/bn_focusArea_%d_1.png", area); }
std::string backgroundPicture(int area) { return numberedPath("0_moreSection/bgs/bg_focusArea_%d.png", area); }

}  // namespace

engine::Scene* FocusAreasScene::createScene() { return newScreenScene(ScreenName::kFocusAreas); }
FocusAreasScene* FocusAreasScene::create() { return engine::createAutoreleased<FocusAreasScene>(); }

bool FocusAreasScene::init() {
  if (!Layer::init()) return false;
  Size visible = Director::getInstance().getVisibleSize();
  const float W = visible.width, H = visible.height;

  background_ = engine::Sprite::create(backgroundPicture(1));
  background_->setPosition(W / 2, H / 2);
  addChild(background_, 1);

  corner_ = parents::addCornerMenu(
      this, "0_moreSection/buttons/bn_more.png", [this](engine::Node*) { bn_privacy_tapped(); },
      [this](engine::Node*) { bn_more_tapped(); }, [this](engine::Node*) { bn_close_tapped(); });

  areaMenu_ = engine::Menu::create();
  areaMenu_->setPosition(0, 0);
  addChild(areaMenu_, kAreasZ);
  const Size picture = background_->getBoundingBox().size;
  for (int area = 1; area <= kAreas; ++area) {
    auto* button = engine::MenuItemImage::create(buttonPicture(area), pressedPicture(area),
                                                 [this, area](engine::Node*) { bn_focusArea_tapped(area); });
    const RingSpot& spot = kRing[area - 1];
    button->setPosition(W / 2 + spot.x * picture.width, H / 2 + spot.y * picture.height);
    areaMenu_->addChild(button);
    // The highlight is the button's child, so it follows the button.
    auto* highlight = engine::Sprite::create(pressedPicture(area));
    Size content = button->getContentSize();
    highlight->setPosition(content.width / 2, content.height / 2);
    button->addChild(highlight);
    areaButtons_[area - 1] = button;
    highlights_[area - 1] = highlight;
  }
  for (int area = 2; area <= kAreas; ++area) highlights_[area - 1]->setVisible(false);
  fitOnScreen(W, H);

  parents::listenForKeyPresses(this, [this] { bn_close_tapped(); });
  return true;
}

// Where the screen shows less than the design area, the picture and its ring
// of buttons are drawn smaller about the centre, so that the header and every
// button lie wholly on screen and clear of the corner buttons. Where the
// smaller picture leaves edges bare, a copy at covering size fills them (the
// pictures share their soft edges).
void FocusAreasScene::fitOnScreen(float W, float H) {
  engine::Rect picture = background_->getBoundingBox();
  std::vector<engine::Rect> seen = shownBoxes({areaButtons_.begin(), areaButtons_.end()});
  seen.push_back({picture.minX() + kHeaderX * picture.size.width, picture.minY() + kHeaderY * picture.size.height,
                  kHeaderWidth * picture.size.width, kHeaderHeight * picture.size.height});
  ScreenFit fit = ::fitOnScreen(seen, {W / 2, H / 2}, shownBoxes({corner_.privacy, corner_.other, corner_.close}));
  if (fit.scale == 1) return;
  fit.apply(background_);
  fit.applyToAll(areaButtons_);
  engine::Rect fitted = background_->getBoundingBox();
  if (fitted.minX() > 0 || fitted.minY() > 0 || fitted.maxX() < W || fitted.maxY() < H) {
    auto* edges = engine::Sprite::create(backgroundPicture(1));
    edges->setPosition(W / 2, H / 2);
    edges->setScale(std::max(W / picture.size.width, H / picture.size.height));
    addChild(edges, 0);
  }
}

void FocusAreasScene::bn_focusArea_tapped(int area) {
  if (area < 1 || area > kAreas) return;
  parents::playButtonSound();
  background_->setTexture(backgroundPicture(area));
  for (int i = 1; i <= kAreas; ++i) highlights_[i - 1]->setVisible(i == area);
}

void FocusAreasScene::bn_privacy_tapped() { parents::openPrivacyPage(parents::loadCatalogue().privacyAddress); }

void FocusAreasScene::bn_more_tapped() {
  parents::playButtonSound();
  parents::fadeTo(newScreenScene(ScreenName::kMoreApps), parents::kToCatalogue);
}

void FocusAreasScene::bn_close_tapped() { parents::closeToMainMenu(corner_); }
