#pragma once
// A vertically scrolling list of equal cells, asked from a data source on
// demand: only the rows in view (and one more at each end) exist as nodes,
// and a row's cell is released when it scrolls out. The list follows a drag
// and keeps gliding after the finger lifts, slowing down each frame; it stops
// at both ends (no bounce). Drawing is clipped to the view, and cells that lie
// wholly outside it are hidden.
//
// Positioned by its lower-left corner (anchor (0, 0)); its content size is
// the view size.
//
// Touches: the table takes every touch that begins inside its view, and the
// menus inside its cells never see a touch of their own (their listeners are
// paused when a cell arrives). When a touch ends without having scrolled the
// list (it moved less than kTapSlop from where it began), the table activates
// the enabled menu item under the finger, if the touch also began on it. So
// a drag that starts on a button scrolls and never presses it, and a button
// that is clipped away cannot be pressed. Doing it here rather than letting
// the cell's swallowing menu go first keeps one owner per touch: nothing has
// to be cancelled in another listener once the finger starts to scroll.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/table_view_source.h"

namespace engine {

class MenuItem;
class Touch;

class TableViewCell : public Node {
 public:
  static TableViewCell* create() { return createAutoreleased<TableViewCell>(); }
  int getRow() const { return row_; }
  const char* kindName() const override { return "TableViewCell"; }

 private:
  friend class TableView;
  int row_ = -1;
};

class TableView : public Node {
 public:
  enum class Direction { Vertical };           // the only direction the game scrolls
  enum class FillOrder { TopDown, BottomUp };  // where row 0 sits at the start

  // Movement (design units) below which a touch is still a tap.
  static constexpr float kTapSlop = 8;

  static TableView* create(TableViewDataSource* source, Size viewSize);
  bool init(TableViewDataSource* source, Size viewSize);

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setFillOrder(FillOrder order);
  FillOrder getFillOrder() const { return fillOrder_; }
  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
  void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Asks the source again and goes back to the start (row 0 in view).
  void reloadData();

  Size getViewSize() const { return viewSize_; }
  Size getCellSize() const { return cellSize_; }
  int getCellCount() const { return cellCount_; }
  // The live cell of `row`, or null when the row is not built.
  TableViewCell* cellAtRow(int row) const;
  std::vector<int> liveRows() const;

  // Where the content's lower edge is, measured from the view's lower edge.
  // It stays within [min, max]; for a top-down list the start is the minimum.
  float getContentOffset() const { return offset_; }
  float getMinContentOffset() const;
  float getMaxContentOffset() const;
  void setContentOffset(float offset);  // clamped; stops any glide
  bool isGliding() const { return velocity_ != 0; }
  float getVelocity() const { return velocity_; }

  void draw(DrawContext& context, const Affine& transform, uint8_t opacity) override;
  const char* kindName() const override { return "TableView"; }

 private:
  class ClipEnd;

  float contentHeight() const { return cellSize_.height * float(cellCount_); }
  float startOffset() const;
  float rowY(int row) const;       // the cell's lower edge in the content
  bool moveContent(float offset);  // false when it hit an end
  void updateCells();
  void releaseAllCells();
  void glide(float dt);
  void stopGliding();
  float releaseVelocity(double time) const;
  bool insideView(Vec2 world) const;
  MenuItem* itemUnder(Vec2 world) const;
  TableViewCell* cellUnder(Vec2 world) const;

  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);
  void touchEnded(Touch* touch);
  void touchCancelled(Touch* touch);

  TableViewDataSource* source_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  Direction direction_ = Direction::Vertical;
  FillOrder fillOrder_ = FillOrder::TopDown;
  Size viewSize_, cellSize_;
  int cellCount_ = 0;
  Node* content_ = nullptr;  // holds the cells; moves when the list scrolls
  std::map<int, RefPtr<TableViewCell>> cells_;
  float offset_ = 0;
  float velocity_ = 0;  // design units per second while gliding
  bool touchEnabled_ = false;

  // The touch in progress.
  bool tracking_ = false;
  bool dragging_ = false;
  bool caughtGlide_ = false;  // it stopped a glide: not a tap
  Vec2 touchStart_;
  RefPtr<MenuItem> pressed_;
  std::vector<std::pair<double, float>> samples_;  // (time, finger y) while dragging
};

}  // namespace engine
