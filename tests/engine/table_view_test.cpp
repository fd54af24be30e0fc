// The vertical table view: cells asked for on demand and released when they
// scroll out, drag scrolling with a glide that comes to rest, clamping at the
// ends, clipping (drawn and touchable only inside the view), and taps that are
// not drags.
#include "engine/scene/table_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/director.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/scene/draw_context.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine_fixture.h"
#include "sdl_test_support.h"

using namespace engine;

namespace {

// A cell that counts how many of its kind are alive.
class CountedCell : public TableViewCell {
 public:
  static inline int alive = 0;
  CountedCell() { ++alive; }
  ~CountedCell() override { --alive; }
};

// Ten rows of 200x100; each row has one button (60x40) centred at (150, 50).
class Rows : public TableViewDataSource, public TableViewDelegate {
 public:
  Size tableCellSize(TableView&) override { return {200, 100}; }
  int tableCellCount(TableView&) override { return count; }
  TableViewCell* tableCellAtRow(TableView&, int row) override {
    requested.push_back(row);
    auto* cell = createAutoreleased<CountedCell>();
    auto* menu = Menu::create();
    auto* button = MenuItemImage::create("button.png", "button.png", [this, row](Node*) { tapped.push_back(row); });
    button->setPosition(150, 50);
    menu->addChild(button);
    cell->addChild(menu);
    return cell;
  }
  void tableCellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.getRow()); }

  int count = 10;
  std::vector<int> requested, tapped, touched;
};

// The table's view covers (100, 100)-(300, 350) in the scene.
constexpr float kLeft = 100, kBottom = 100, kViewW = 200, kViewH = 250;

class TableViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    writeAsset("button.png", pngHeader(60, 40));
    CountedCell::alive = 0;
    table = TableView::create(&rows, {kViewW, kViewH});
    table->setPosition(kLeft, kBottom);
    table->setDelegate(&rows);
    table->setTouchEnabled(true);
    scene()->addChild(table);
    table->reloadData();
  }

  // The button of `row` in the scene, wherever the row is now.
  Vec2 buttonOf(int row) {
    TableViewCell* cell = table->cellAtRow(row);
    EXPECT_NE(cell, nullptr) << "row " << row << " is not built";
    return cell ? cell->convertToWorldSpace({150, 50}) : Vec2();
  }
  Rect worldBoxOf(Node* node) {
    Size s = node->getContentSize();
    return node->nodeToWorldTransform().applyToRect(Rect(0, 0, s.width, s.height));
  }
  void touch(TouchPhase phase, Vec2 at) { director().injectTouch(phase, 0, at); }
  // Down at `from`, one move a frame to `to` over `frameCount` frames, up there.
  void drag(Vec2 from, Vec2 to, int frameCount) {
    touch(TouchPhase::Began, from);
    for (int i = 1; i <= frameCount; ++i) {
      frames(1);
      touch(TouchPhase::Moved, from + (to - from) * (float(i) / frameCount));
    }
    touch(TouchPhase::Ended, to);
  }
  void tapAt(Vec2 at) {
    touch(TouchPhase::Began, at);
    frames(3);
    touch(TouchPhase::Ended, at);
  }

  Rows rows;
  TableView* table = nullptr;
};

TEST_F(TableViewTest, BuildsTheRowsInViewPlusOneAndReleasesThoseThatScrollOut) {
  // 250 units show rows 0, 1 and half of 2; row 3 is built but hidden.
  EXPECT_EQ(table->liveRows(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(rows.requested, (std::vector<int>{0, 1, 2, 3}));
  for (int row : {0, 1, 2}) EXPECT_TRUE(table->cellAtRow(row)->isVisible()) << row;
  EXPECT_FALSE(table->cellAtRow(3)->isVisible());
  // Top-down: row 0's top edge is the view's top edge.
  EXPECT_FLOAT_EQ(worldBoxOf(table->cellAtRow(0)).maxY(), kBottom + kViewH);
  EXPECT_FLOAT_EQ(worldBoxOf(table->cellAtRow(1)).maxY(), kBottom + kViewH - 100);

  table->setContentOffset(table->getMaxContentOffset());  // the last row at the bottom
  frames(1);                                              // the released cells leave with the autorelease pool
  EXPECT_EQ(table->liveRows(), (std::vector<int>{6, 7, 8, 9}));
  EXPECT_EQ(CountedCell::alive, 4);
  EXPECT_FLOAT_EQ(worldBoxOf(table->cellAtRow(9)).minY(), kBottom);

  rows.requested.clear();
  table->setContentOffset(table->getMinContentOffset());
  EXPECT_EQ(rows.requested, (std::vector<int>{0, 1, 2, 3}));  // new cells, asked again
}

TEST_F(TableViewTest, FewerRowsThanTheViewHoldsStayAtTheTopAndDoNotScroll) {
  rows.count = 2;
  table->reloadData();
  EXPECT_EQ(table->liveRows(), (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(worldBoxOf(table->cellAtRow(0)).maxY(), kBottom + kViewH);
  float offset = table->getContentOffset();
  drag({200, 200}, {200, 320}, 6);
  advance(1);
  EXPECT_FLOAT_EQ(table->getContentOffset(), offset);
}

TEST_F(TableViewTest, FollowsTheFingerThenGlidesSlowerAndSlowerUntilItRests) {
  const float start = table->getContentOffset();
  drag({200, 150}, {200, 270}, 6);  // 120 units up in 0.1 s
  // The content moved with the finger, and keeps going.
  EXPECT_FLOAT_EQ(table->getContentOffset(), start + 120);
  ASSERT_TRUE(table->isGliding());
  float speed = table->getVelocity();
  EXPECT_GT(speed, 0);

  float before = table->getContentOffset();
  frames(10);
  EXPECT_GT(table->getContentOffset(), before);
  EXPECT_LT(table->getVelocity(), speed);

  advance(10);
  EXPECT_FALSE(table->isGliding());
  float rest = table->getContentOffset();
  advance(1);
  EXPECT_FLOAT_EQ(table->getContentOffset(), rest);
  EXPECT_LT(rest, table->getMaxContentOffset());  // a short flick does not reach the end
}

TEST_F(TableViewTest, AFingerThatRestsBeforeLiftingLeavesTheListStill) {
  touch(TouchPhase::Began, {200, 150});
  for (int i = 1; i <= 6; ++i) {
    frames(1);
    touch(TouchPhase::Moved, {200, 150 + 20.f * i});
  }
  frames(30);  // half a second without moving
  touch(TouchPhase::Ended, {200, 270});
  EXPECT_FALSE(table->isGliding());
}

TEST_F(TableViewTest, StopsAtBothEnds) {
  const float top = table->getMinContentOffset(), bottom = table->getMaxContentOffset();
  EXPECT_FLOAT_EQ(top, kViewH - 1000);
  EXPECT_FLOAT_EQ(bottom, 0);
  EXPECT_FLOAT_EQ(table->getContentOffset(), top);

  drag({200, 300}, {200, 120}, 4);  // pulling row 0 down, past the start
  EXPECT_FLOAT_EQ(table->getContentOffset(), top);
  EXPECT_FALSE(table->isGliding());

  drag({200, 120}, {200, 340}, 3);  // a hard flick towards the end
  advance(5);
  EXPECT_FLOAT_EQ(table->getContentOffset(), bottom);
  EXPECT_FALSE(table->isGliding());
  EXPECT_EQ(table->liveRows().back(), 9);
}

// Whether a touch that begins on row 0's button presses it, by how it moves.
TEST_F(TableViewTest, AButtonFiresOnlyWhenTheFingerDidNotScrollTheList) {
  struct Case {
    const char* what;
    Vec2 move;  // from the button's centre, before lifting there
    bool fires;
  } cases[] = {
      {"still", {0, 0}, true},          {"a wobble below the slop", {3, -5}, true}, {"a drag up", {0, 20}, false},
      {"a drag down", {0, -20}, false}, {"sideways past the slop", {25, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->setContentOffset(table->getMinContentOffset());
    rows.tapped.clear();
    rows.touched.clear();
    Vec2 button = buttonOf(0);
    auto* item = static_cast<MenuItem*>(table->cellAtRow(0)->getChildren()[0]->getChildren()[0]);
    touch(TouchPhase::Began, button);
    EXPECT_TRUE(item->isSelected());  // pressed while the finger is down
    frames(1);
    touch(TouchPhase::Moved, button + c.move);
    EXPECT_EQ(item->isSelected(), c.fires);  // a drag lets go of it at once
    frames(1);
    touch(TouchPhase::Ended, button + c.move);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(rows.tapped, c.fires ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(rows.touched, c.fires ? std::vector<int>{0} : std::vector<int>{});
    // A drag scrolls by the finger's way, a tap not at all.
    EXPECT_FLOAT_EQ(table->getContentOffset(), table->getMinContentOffset() + (c.fires ? 0 : std::max(0.f, c.move.y)));
  }
}

TEST_F(TableViewTest, ATapOutsideTheButtonsTellsTheDelegateButPressesNothing) {
  tapAt({kLeft + 20, kBottom + kViewH - 20});  // row 0, far from its button
  EXPECT_TRUE(rows.tapped.empty());
  EXPECT_EQ(rows.touched, std::vector<int>{0});
}

TEST_F(TableViewTest, TouchingAGlidingListStopsItWithoutATap) {
  drag({200, 150}, {200, 210}, 5);
  ASSERT_TRUE(table->isGliding());
  frames(2);
  Vec2 button = buttonOf(1);
  tapAt(button);
  EXPECT_FALSE(table->isGliding());
  EXPECT_TRUE(rows.tapped.empty());
  tapAt(button);  // the list is still now: a tap is a tap
  EXPECT_EQ(rows.tapped, std::vector<int>{1});
}

TEST_F(TableViewTest, NothingOutsideTheViewCanBeTouched) {
  // Scroll so that row 3 is partly in view while its button (40 high, centred
  // 50 above the row's bottom) lies wholly below the view.
  table->setContentOffset(table->getMinContentOffset() + 60);
  Vec2 clipped = buttonOf(3);
  ASSERT_LT(clipped.y + 20, kBottom);
  ASSERT_TRUE(table->cellAtRow(3)->isVisible());
  tapAt(clipped);
  EXPECT_TRUE(rows.tapped.empty());
  EXPECT_TRUE(rows.touched.empty());

  // Row 4, built ahead but wholly outside, is hidden.
  EXPECT_FALSE(table->cellAtRow(4)->isVisible());
  tapAt(buttonOf(4));
  EXPECT_TRUE(rows.tapped.empty());

  table->setTouchEnabled(false);
  tapAt(buttonOf(0));
  EXPECT_TRUE(rows.tapped.empty());
}

// A device that only records what it is asked to do.
class RecordingDevice : public RenderDevice {
 public:
  TextureInfo loadTexture(const std::string&) override { return {}; }
  TextureInfo renderText(const TextRequest&) override { return {}; }
  void releaseTexture(TextureId) override {}
  TextureInfo createRenderTarget(int, int) override { return {}; }
  bool drawing() const override { return true; }
  void beginFrame(int, int) override {}
  void setRenderTarget(TextureId) override {}
  void drawTriangles(TextureId, BlendMode, const Vertex* v, int, const int*, int) override {
    calls.push_back("quad " + std::to_string(int(v[0].y)));
  }
  void setClipRect(const Rect* r) override {
    calls.push_back(r ? "clip " + std::to_string(int(r->minX())) + "," + std::to_string(int(r->minY())) + "," +
                            std::to_string(int(r->size.width)) + "," + std::to_string(int(r->size.height))
                      : std::string("clip off"));
  }
  void endFrame() override {}
  bool saveFrame(const std::string&) override { return false; }
  std::vector<std::string> calls;
};

TEST_F(TableViewTest, DrawsOnlyTheRowsInViewInsideAClipOfTheViewInFramePixels) {
  RecordingDevice device;
  // Frame pixels at twice the design units, 640 units high: y flips.
  Affine twice{2, 0, 0, 2, 0, 0};
  DrawContext context(device, twice, 1280);
  table->visit(context, Affine(), 255);
  // The view (100..300, 100..350) is x 200..600 and y (1280 - 700)..(1280 - 200).
  // Rows 0..2 draw their buttons (their top-left vertices, in frame pixels);
  // hidden row 3 draws nothing.
  const float rowTop[] = {350, 250, 150};
  std::vector<std::string> want{"clip 200,580,400,500"};
  for (float top : rowTop) want.push_back("quad " + std::to_string(int(1280 - 2 * (top - 50 + 20))));
  want.push_back("clip off");
  EXPECT_EQ(device.calls, want);
}

TEST(TableViewClip, TheSdlDeviceDrawsOnlyInsideTheClipUntilItIsLifted) {
  sdltest::LogRecorder log;
  auto device = engine::sdl::makeOffscreenRenderDevice();
  device->setDrawing(true);
  device->beginFrame(100, 100);
  Rect clip(20, 30, 40, 10);  // pixels, from the top left
  device->setClipRect(&clip);
  auto red = sdltest::quad(0, 0, 100, 100, {255, 0, 0, 255});
  device->drawTriangles(0, BlendMode::Alpha, red.v, 4, red.i, 6);
  device->setClipRect(nullptr);
  auto blue = sdltest::quad(0, 80, 100, 20, {0, 0, 255, 255});
  device->drawTriangles(0, BlendMode::Alpha, blue.v, 4, blue.i, 6);
  device->endFrame();
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> frame(device->copyFramePixels(), SDL_FreeSurface);
  ASSERT_NE(frame, nullptr);
  struct Probe {
    int x, y;
    SDL_Color want;
  } probes[] = {
      {25, 35, {255, 0, 0, 255}}, {59, 39, {255, 0, 0, 255}},  // inside the clip
      {10, 35, {0, 0, 0, 255}},   {25, 45, {0, 0, 0, 255}},    // outside it
      {61, 35, {0, 0, 0, 255}},   {25, 29, {0, 0, 0, 255}},
      {5, 90, {0, 0, 255, 255}},  // drawn after the clip was lifted
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(sdltest::near(sdltest::pixelAt(frame.get(), p.x, p.y), p.want))
        << p.x << "," << p.y << " is " << sdltest::show(sdltest::pixelAt(frame.get(), p.x, p.y));
  // The next frame starts unclipped.
  device->beginFrame(100, 100);
  device->drawTriangles(0, BlendMode::Alpha, red.v, 4, red.i, 6);
  device->endFrame();
  frame.reset(device->copyFramePixels());
  EXPECT_TRUE(sdltest::near(sdltest::pixelAt(frame.get(), 5, 5), {255, 0, 0, 255}));
}

}  // namespace
