/*
 * Scrolls a column of equal cells by moving one content node inside a clipped view, building and
 * releasing cells as rows come and go. Both drags and glides pass through moveContent, which
 * clamps the offset and has updateCells bring the live cells in line with it. A touch starts as a
 * possible tap; once it passes the slop it becomes a drag, and its last samples set the speed of
 * the glide that follows. The geometry depends on the cell size and count that reloadData takes
 * from the source, so no rows appear until it has run.
 */
#include "engine/scene/table_view.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/draw_context.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"

namespace engine {
namespace {
// Glide: the speed falls by e^(-kDeceleration·t); below kRestSpeed it stops.
constexpr float kDeceleration = 4;       // per second
constexpr float kRestSpeed = 10;         // design units per second
constexpr float kMaxSpeed = 6000;        // a wild flick still glides sensibly
constexpr double kVelocityWindow = 0.1;  // seconds of finger movement that set the speed
// The shortest time a finger speed is divided by.
constexpr double kFrame = 1.0 / 60;

double now() { return services().session.getTotalTime(); }

Rect worldBox(const Node* node) {
  Size s = node->getContentSize();
  return node->nodeToWorldTransform().applyToRect(Rect(0, 0, s.width, s.height));
}

bool shownWithAncestors(const Node* node) {
  for (const Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

// The topmost (last drawn) enabled item under `world` in `node`'s subtree.
void findItem(Node* node, Vec2 world, MenuItem*& found) {
  // A hidden node hides its whole subtree, so nothing below it can be hit.
  if (!node->isVisible()) return;
  const auto& children = node->getChildren();
  size_t i = 0;
  // Children with a negative z order are drawn before their parent, the rest after it. Visiting
  // them in that order lets a later hit overwrite an earlier one, so the topmost item wins.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) findItem(children[i], world, found);
  if (auto* item = dynamic_cast<MenuItem*>(node)) {
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    if (item->isEnabled() && (!menu || menu->isEnabled()) && worldBox(item).containsPoint(world)) found = item;
  }
  for (; i < children.size(); ++i) findItem(children[i], world, found);
}
}  // namespace

// Lifts the table's clip after its cells are drawn: it is the table's last
// child, so it is drawn after everything the table holds.
class TableView::ClipEnd : public Node {
 public:
  void draw(DrawContext& context, const Affine&, uint8_t) override { context.popClip(); }
  const char* kindName() const override { return "Node"; }
};

TableView* TableView::create(TableViewDataSource* source, Size viewSize) {
  return createAutoreleased<TableView>(source, viewSize);
}

bool TableView::init(TableViewDataSource* source, Size viewSize) {
  if (!source) {
    log("a table view needs a data source");
    return false;
  }
  source_ = source;
  viewSize_ = {std::max(0.f, viewSize.width), std::max(0.f, viewSize.height)};
  setAnchorPoint({0, 0});
  setContentSize(viewSize_);
  content_ = Node::create();
  content_->setAnchorPoint({0, 0});
  addChild(content_, 0);
  auto* clipEnd = new ClipEnd();
  // The highest z order keeps the clip's end behind the content in drawing order; cells drawn
  // after it would not be clipped.
  addChild(clipEnd, INT_MAX);
  // The table holds the node as its child now, so the reference from new is given up.
  clipEnd->release();

  auto* listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t) { return touchBegan(t); };
  listener->onTouchMoved = [this](Touch* t) { touchMoved(t); };
  listener->onTouchEnded = [this](Touch* t) { touchEnded(t); };
  listener->onTouchCancelled = [this](Touch* t) { touchCancelled(t); };
  services().eventDispatcher.addListenerWithSceneGraphPriority(listener, this);
  return true;
}

void TableView::setFillOrder(FillOrder order) {
  if (order == fillOrder_) return;
  fillOrder_ = order;
  reloadData();
}

void TableView::setTouchEnabled(bool on) {
  touchEnabled_ = on;
  // A touch in progress is dropped too, so that it cannot scroll or press once touches are off.
  // The argument is not used, hence the null.
  if (!on) touchCancelled(nullptr);
}

void TableView::reloadData() {
  stopGliding();
  // Comes before the cells go, because pressed_ may be an item inside one of them and must be
  // unselected first.
  touchCancelled(nullptr);
  releaseAllCells();
  cellSize_ = source_->tableCellSize(*this);
  cellCount_ = std::max(0, source_->tableCellCount(*this));
  // updateCells divides by the height; a count of zero makes it return before that.
  if (cellSize_.height <= 0 && cellCount_ > 0) {
    log("table view: cell height %g, no rows shown", double(cellSize_.height));
    cellCount_ = 0;
  }
  content_->setContentSize({cellSize_.width, contentHeight()});
  // Set directly, not through moveContent, which does nothing when the offset is unchanged and
  // would then leave the list without cells.
  offset_ = startOffset();
  content_->setPosition(0, offset_);
  updateCells();
}

// --- Geometry ---------------------------------------------------------------

float TableView::startOffset() const {
  // Top-down: the content's top edge at the view's top edge.
  return fillOrder_ == FillOrder::TopDown ? viewSize_.height - contentHeight() : 0;
}

// With a view of 300 and ten rows of 50, the offset runs from -200 to 0; a top-down list starts at
// -200, a bottom-up one at 0. Content that fits the view has both limits at its start offset, so
// it cannot scroll.
float TableView::getMinContentOffset() const {
  if (contentHeight() <= viewSize_.height) return startOffset();
  return viewSize_.height - contentHeight();
}

float TableView::getMaxContentOffset() const {
  if (contentHeight() <= viewSize_.height) return startOffset();
  return 0;
}

// Of ten rows of 50, row 0 lies at 450 in a top-down list and at 0 in a bottom-up one.
float TableView::rowY(int row) const {
  return fillOrder_ == FillOrder::TopDown ? contentHeight() - float(row + 1) * cellSize_.height
                                          : float(row) * cellSize_.height;
}

bool TableView::moveContent(float offset) {
  float clamped = std::clamp(offset, getMinContentOffset(), getMaxContentOffset());
  if (clamped != offset_) {
    offset_ = clamped;
    content_->setPosition(0, offset_);
    updateCells();
  }
  // Exact comparison works here because clamp returns the offset itself when it is within the
  // limits.
  return clamped == offset;
}

void TableView::setContentOffset(float offset) {
  stopGliding();
  moveContent(offset);
}

TableViewCell* TableView::cellAtRow(int row) const {
  auto it = cells_.find(row);
  return it == cells_.end() ? nullptr : it->second.get();
}

// In ascending order, and including the rows that are built but hidden beyond the edges.
std::vector<int> TableView::liveRows() const {
  std::vector<int> rows;
  for (const auto& [row, cell] : cells_) rows.push_back(row);
  return rows;
}

// Builds the rows in view plus one at each end, releases the others, and
// hides the built rows that lie wholly outside the view.
void TableView::updateCells() {
  if (cellCount_ == 0) return;
  const float h = cellSize_.height;
  // The view's band in the content, as distances from row 0's outer edge.
  float from, to;
  if (fillOrder_ == FillOrder::TopDown) {
    from = contentHeight() - (viewSize_.height - offset_);
    to = contentHeight() + offset_;
  } else {
    from = -offset_;
    to = viewSize_.height - offset_;
  }
  // A row that only touches the far edge is not in view. Top-down with a view of 300, ten rows of
  // 50 and offset -200, the band is 0 to 300: rows 0 to 5 are in view, and row 6 is built but
  // hidden.
  int firstInView = int(std::floor(from / h)), lastInView = int(std::ceil(to / h)) - 1;
  int first = std::max(0, firstInView - 1), last = std::min(cellCount_ - 1, lastInView + 1);

  // Rows that left are detached before new ones are asked for, so a source may hand the same cell
  // out again without it being refused for having a parent.
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (it->first < first || it->first > last) {
      it->second->removeFromParent();
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
  for (int row = first; row <= last; ++row) {
    TableViewCell* cell = cellAtRow(row);
    if (!cell) {
      cell = source_->tableCellAtRow(*this, row);
      // The row stays empty, and the source is asked again at the next update while the row is in
      // range.
      if (!cell) continue;
      if (cell->getParent()) {
        log("table view: the cell for row %d already has a parent", row);
        continue;
      }
      cell->row_ = row;
      cell->setAnchorPoint({0, 0});
      cell->setPosition(0, rowY(row));
      // A cell without a size of its own takes the table's, which gives cellUnder a box to test.
      if (cell->getContentSize() == Size()) cell->setContentSize(cellSize_);
      content_->addChild(cell);
      // The table alone handles touches in its cells (see the header).
      services().eventDispatcher.pauseEventListenersForTarget(cell, true);
      cells_[row] = cell;
    }
    float distance = float(row) * h;
    cell->setVisible(distance + h > from && distance < to);
  }
}

void TableView::releaseAllCells() {
  for (auto& [row, cell] : cells_) cell->removeFromParent();
  cells_.clear();
}

void TableView::draw(DrawContext& context, const Affine& transform, uint8_t) {
  // Each push here is matched by the pop in ClipEnd, drawn after the cells.
  context.pushClip(transform, Rect(0, 0, viewSize_.width, viewSize_.height));
}

// --- Gliding ----------------------------------------------------------------

void TableView::glide(float dt) {
  if (velocity_ == 0) {
    stopGliding();
    return;
  }
  // At 600 units per second, a frame of 1/60 s moves the content 10 units and leaves a speed of
  // about 561. Since the decay uses dt, the slowing does not depend on the frame rate.
  if (!moveContent(offset_ + velocity_ * dt)) {  // reached an end
    stopGliding();
    return;
  }
  velocity_ *= std::exp(-kDeceleration * dt);
  if (std::fabs(velocity_) < kRestSpeed) stopGliding();
}

void TableView::stopGliding() {
  velocity_ = 0;
  if (isScheduled("update")) unschedule("update");
}

// The finger's speed over its last moves; zero when it rested before lifting.
float TableView::releaseVelocity(double time) const {
  if (samples_.size() < 2) return 0;
  size_t last = samples_.size() - 1;
  // Finds the oldest sample inside the window. With y 100 at 1.02 s, y 148 at 1.10 s and the
  // finger lifted at 1.10 s, the speed is 48 / 0.08 = 600.
  size_t i = 0;
  while (i < last && samples_[i].first < time - kVelocityWindow) ++i;
  if (i == last) --i;  // compare with the move before the last one
  double dt = time - samples_[i].first;
  if (dt > kVelocityWindow + kFrame) return 0;  // it rested
  // Samples taken at the same instant would otherwise divide by zero.
  dt = std::max(dt, kFrame);
  float v = float((samples_[last].second - samples_[i].second) / dt);
  return std::clamp(v, -kMaxSpeed, kMaxSpeed);
}

// --- Touches ----------------------------------------------------------------

bool TableView::insideView(Vec2 world) const { return worldBox(this).containsPoint(world); }

MenuItem* TableView::itemUnder(Vec2 world) const {
  // Cells reach past the view's edges, and their boxes know nothing of the clip.
  if (!insideView(world)) return nullptr;
  MenuItem* found = nullptr;
  for (const auto& [row, cell] : cells_) findItem(cell.get(), world, found);
  return found;
}

TableViewCell* TableView::cellUnder(Vec2 world) const {
  if (!insideView(world)) return nullptr;
  for (const auto& [row, cell] : cells_)
    if (cell->isVisible() && worldBox(cell.get()).containsPoint(world)) return cell.get();
  return nullptr;
}

bool TableView::touchBegan(Touch* touch) {
  // One finger at a time: a second touch is turned down while the first is tracked.
  if (!touchEnabled_ || tracking_ || !shownWithAncestors(this)) return false;
  Vec2 at = touch->getLocation();
  if (!insideView(at)) return false;
  tracking_ = true;
  dragging_ = false;
  // Must be read before stopGliding, which zeroes the velocity it is based on.
  caughtGlide_ = isGliding();
  stopGliding();
  touchStart_ = at;
  samples_.assign(1, {now(), at.y});
  pressed_ = caughtGlide_ ? nullptr : itemUnder(at);
  if (pressed_) pressed_->selected();
  return true;
}

void TableView::touchMoved(Touch* touch) {
  if (!tracking_) return;
  Vec2 at = touch->getLocation();
  if (!dragging_) {
    if ((at - touchStart_).length() < kTapSlop) {
      // Still a tap: the item looks pressed only while the finger is on it.
      if (pressed_) {
        if (itemUnder(at) == pressed_.get())
          pressed_->selected();
        else
          pressed_->unselected();
      }
      return;
    }
    // The finger scrolls: the tap is off, and the content catches up with it.
    dragging_ = true;
    if (pressed_) pressed_->unselected();
    pressed_.reset();
    // Moves under the slop were not applied, so the first step covers the whole way from the
    // start: from y 100 to 109 it is 9 units.
    moveContent(offset_ + (at.y - touchStart_.y));
  } else {
    // Steps are added to the clamped offset, so after pulling past an end the list follows at once
    // when the finger turns back.
    moveContent(offset_ + (at.y - touch->getPreviousLocation().y));
  }
  samples_.emplace_back(now(), at.y);
}

void TableView::touchEnded(Touch* touch) {
  if (!tracking_) return;
  // The delegate or the item may remove the table from the scene; this keeps it alive until the
  // method returns.
  RefPtr<Node> keep(this);
  tracking_ = false;
  Vec2 at = touch->getLocation();
  if (dragging_) {
    samples_.emplace_back(now(), at.y);
    velocity_ = releaseVelocity(now());
    samples_.clear();
    // Held against an end, the list has nowhere to glide.
    if ((velocity_ < 0 && offset_ <= getMinContentOffset()) || (velocity_ > 0 && offset_ >= getMaxContentOffset()))
      velocity_ = 0;
    if (velocity_ != 0) scheduleUpdate([this](float dt) { glide(dt); });
    return;
  }
  samples_.clear();
  // Held locally, so a delegate that reloads the table cannot free the item before it is compared
  // below.
  RefPtr<MenuItem> item = std::move(pressed_);
  if (item) item->unselected();
  if (caughtGlide_) return;
  if (TableViewCell* cell = cellUnder(at); cell && delegate_) delegate_->tableCellTouched(*this, *cell);
  // Looked up again after the delegate has run: if it rebuilt or moved the cells, the old item is
  // no longer under the finger and is not activated.
  if (item && itemUnder(at) == item.get()) item->activate();
}

void TableView::touchCancelled(Touch*) {
  tracking_ = false;
  dragging_ = false;
  samples_.clear();
  // Unselected without being activated; the content stays where the drag left it.
  if (pressed_) pressed_->unselected();
  pressed_.reset();
}

}  // namespace engine
