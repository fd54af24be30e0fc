#pragma once
// The parents' catalogue of the maker's apps: a vertically scrolling list of
// ten rows (the app's picture with its store buttons, or a coming-soon badge)
// between the corner buttons to the privacy page, the focus areas and the
// main menu. The rows' content comes from the catalogue data file.
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/table_view.h"
#include "parents/catalogue.h"
#include "parents/corner_menu.h"

class MoreAppsScene : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  // A new scene of this screen, as the table of screens builds it; one new
  // instance, built and autoreleased (null when the build fails).
  static engine::Scene* createScene();
  static MoreAppsScene* create();
  bool init() override;

  // Data source: every row has the size of the first picture at scale 1.2,
  // plus 10 % of its height as spacing; a new cell is built on each request.
  engine::Size tableCellSize(engine::TableView& table) override;
  engine::TableViewCell* tableCellAtRow(engine::TableView& table, int row) override;
  int tableCellCount(engine::TableView& table) override { return parents::kCatalogueRows; }
  // Delegate: a tap on a row outside its buttons does nothing.
  void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell) override {}

  // Store buttons: the sender's tag is the row.
  void bn_android_tapped(engine::Node* sender);
  void bn_amazon_tapped(engine::Node* sender);
  void bn_privacy_tapped();
  void bn_info_tapped();
  void bn_close_tapped();

  engine::TableView* getList() const { return list_; }
  const parents::Catalogue& getCatalogue() const { return catalogue_; }

 private:
  engine::Size scaledFirstPicture() const;
  const parents::CatalogueRow* rowOf(engine::Node* sender) const;

  // Non-owning: the node tree owns them.
  engine::TableView* list_ = nullptr;
  engine::Sprite* background_ = nullptr;
  parents::CornerButtons corner_;
  parents::Catalogue catalogue_;
};
