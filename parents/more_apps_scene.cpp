#include "parents/more_apps_scene.h"

#include <vector>

#include "app/analytics_events.h"
#include "app/screens.h"
#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/core/log.h"
#include "engine/scene/menu.h"
#include "parents/parents_actions.h"

using engine::Director;
using engine::Size;

namespace {
constexpr float kRowScale = 1.2f;  // pictures, store buttons and badges
constexpr float kRowGap = 0.1f;    // below each row, of its picture's height
constexpr int kListZ = 9;          // under the corner buttons
// A store button's centre: this many of its widths left of the edge it keeps
// a gap from, this many of its heights up; a badge rises higher.
constexpr float kButtonInset = 0.6f, kButtonRise = 0.85f, kBadgeRise = 1.5f;
const char* const kGooglePlayPicture = "0_moreSection/buttons/bn_googlePlay.png";
const char* const kAmazonPicture = "0_moreSection/buttons/bn_amazon.png";

engine::MenuItemImage* rowItem(const std::string& picture, int row, engine::MenuItem::Callback onTap) {
  auto* item = engine::MenuItemImage::create(picture, picture, std::move(onTap));
  item->setScale(kRowScale);
  item->setTag(row);
  return item;
}

// Where the store page goes: the row's title and address, through the
// application (which hands only web addresses to the system).
void openStorePage(const parents::CatalogueRow& row, const std::string& address, const char* store) {
  engine::log("MORE APPS: %s page of %s", store, row.title.c_str());
  analytics::logGoogleOnly("MORE APPS", "store button tap", parents::titleInCapitals(row.title));
  if (engine::Application* app = engine::Application::getInstance()) app->openURL(address);
}
}  // namespace

engine::Scene* MoreAppsScene::createScene() { return newScreenScene(ScreenName::kMoreApps); }
MoreAppsScene* MoreAppsScene::create() { return engine::createAutoreleased<MoreAppsScene>(); }

bool MoreAppsScene::init() {
  if (!Layer::init()) return false;
  Size visible = Director::getInstance().getVisibleSize();
  const float W = visible.width, H = visible.height;
  catalogue_ = parents::loadCatalogue();

  background_ = engine::Sprite::create("0_moreSection/bgs/bg_moreApps.png");
  background_->setPosition(W / 2, H / 2);
  addChild(background_, 1);

  corner_ = parents::addCornerMenu(
      this, "0_moreSection/buttons/bn_info.png", [this](engine::Node*) { bn_privacy_tapped(); },
      [this](engine::Node*) { bn_info_tapped(); }, [this](engine::Node*) { bn_close_tapped(); });

  // The list fills the band between one close-button height above the bottom
  // and one below the top; its pictures start at its left edge, so placing it
  // half a picture left of the centre centres them.
  const float pictureWidth = scaledFirstPicture().width;
  const float closeHeight = corner_.close->getBoundingBox().size.height;
  list_ = engine::TableView::create(this, Size(W, H - 2 * closeHeight));
  list_->setPosition(W / 2 - pictureWidth / 2, closeHeight);
  list_->setDirection(engine::TableView::Direction::Vertical);
  list_->setFillOrder(engine::TableView::FillOrder::TopDown);
  list_->setDelegate(this);
  addChild(list_, kListZ);
  list_->setTouchEnabled(true);
  list_->reloadData();

  parents::listenForKeyPresses(this, [this] { bn_close_tapped(); });
  return true;
}

Size MoreAppsScene::scaledFirstPicture() const {
  // Measured on a sprite that is never shown.
  auto* measure = engine::Sprite::create(catalogue_.rows[0].picture);
  measure->setScale(kRowScale);
  return measure->getBoundingBox().size;
}

Size MoreAppsScene::tableCellSize(engine::TableView&) {
  Size box = scaledFirstPicture();
  return {box.width, box.height + kRowGap * box.height};
}

engine::TableViewCell* MoreAppsScene::tableCellAtRow(engine::TableView&, int row) {
  if (row < 0 || row >= parents::kCatalogueRows) return nullptr;
  const parents::CatalogueRow& content = catalogue_.rows[row];
  auto* cell = engine::TableViewCell::create();

  auto* picture = engine::Sprite::create(content.picture);
  picture->setAnchorPoint({0, 0});
  picture->setPosition(0, 0);
  picture->setScale(kRowScale);
  cell->addChild(picture);
  const float P = picture->getBoundingBox().size.width;

  std::vector<engine::MenuItemImage*> items;
  // The store buttons sit at the picture's lower right: Google Play with its
  // right edge a tenth of a button inside the picture, Amazon left of it.
  float nextRight = P;  // the right edge the next button keeps its gap from
  auto place = [&](engine::MenuItemImage* item) {
    Size box = item->getBoundingBox().size;
    item->setPosition(nextRight - kButtonInset * box.width, kButtonRise * box.height);
    nextRight = item->getPositionX() - box.width / 2;
    items.push_back(item);
  };
  if (!content.googlePlay.empty())
    place(rowItem(kGooglePlayPicture, row, [this](engine::Node* s) { bn_android_tapped(s); }));
  if (!content.amazon.empty()) place(rowItem(kAmazonPicture, row, [this](engine::Node* s) { bn_amazon_tapped(s); }));
  if (!content.badge.empty()) {
    auto* badge = rowItem(content.badge, row, {});  // no action
    Size box = badge->getBoundingBox().size;
    badge->setPosition(P - kButtonInset * box.width, kBadgeRise * box.height);
    items.push_back(badge);
  }

  auto* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  for (auto* item : items) menu->addChild(item);
  cell->addChild(menu, 1);
  return cell;
}

const parents::CatalogueRow* MoreAppsScene::rowOf(engine::Node* sender) const {
  int row = sender ? sender->getTag() : -1;
  if (row < 0 || row >= parents::kCatalogueRows) {
    engine::log("MORE APPS: a store button without a row (tag %d)", row);
    return nullptr;
  }
  return &catalogue_.rows[row];
}

void MoreAppsScene::bn_android_tapped(engine::Node* sender) {
  if (const auto* row = rowOf(sender); row && !row->googlePlay.empty())
    openStorePage(*row, row->googlePlay, "Google Play");
}

void MoreAppsScene::bn_amazon_tapped(engine::Node* sender) {
  if (const auto* row = rowOf(sender); row && !row->amazon.empty()) openStorePage(*row, row->amazon, "Amazon");
}

void MoreAppsScene::bn_privacy_tapped() { parents::openPrivacyPage(catalogue_.privacyAddress); }

void MoreAppsScene::bn_info_tapped() {
  parents::playButtonSound();
  parents::fadeTo(newScreenScene(ScreenName::kFocusAreas), parents::kToFocusAreas);
}

void MoreAppsScene::bn_close_tapped() { parents::closeToMainMenu(corner_); }
