// The more-apps catalogue: ten rows from the catalogue data file, row 0 at
// the top, each row's buttons and badge, the store buttons' events and
// addresses, taps that are not drags, the corner buttons, a broken data file,
// and the whole way there through the real executable.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/menu.h"
#include "game_fixture.h"
#include "menu/main_menu_scene.h"
#include "parents/catalogue.h"
#include "parents/focus_areas_scene.h"
#include "parents/more_apps_scene.h"

using engine::MenuItemImage;
using engine::TableViewCell;
using engine::Vec2;
using platform::RecordedAnalyticsEvent;

namespace {

// These paths are also how the tests tell buttons apart: itemShowing compares them with the
// picture an item shows.
const char* const kGooglePlay = "0_moreSection/buttons/bn_googlePlay.png";
const char* const kAmazon = "0_moreSection/buttons/bn_amazon.png";
const char* const kPrivacy = "0_moreSection/buttons/bn_privacy.png";
const char* const kInfo = "0_moreSection/buttons/bn_info.png";
const char* const kClose = "0_moreSection/buttons/bn_close.png";

// Opens the catalogue through the real menu and offers ways to scroll to a row, find its buttons
// and measure what an action caused. The catalogue must be the current screen when list() or
// showRow() is called.
class MoreAppsTest : public GameTest {
 protected:
  // The main menu, then the catalogue as the gate would open it.
  MoreAppsScene* open() {
    launchToMenu();
    return showScreen<MoreAppsScene>(ScreenName::kMoreApps);
  }
  engine::TableView* list() { return screenAs<MoreAppsScene>()->getList(); }
  // Scrolls `row` as high up the list as it goes, and returns its cell.
  TableViewCell* showRow(int row) {
    // The smallest offset has row 0 at the top, and each further row adds one cell height, so row
    // 3 needs the minimum plus three heights.
    list()->setContentOffset(list()->getMinContentOffset() + float(row) * list()->getCellSize().height);
    TableViewCell* cell = list()->cellAtRow(row);
    // ASSERT_NE works only in functions returning void, so a null cell is reported here and still
    // returned to the caller.
    EXPECT_NE(cell, nullptr) << "row " << row;
    return cell;
  }
  // The row's menu items (store buttons and badge), in the order they were made.
  static std::vector<MenuItemImage*> itemsOf(TableViewCell* cell) {
    std::vector<MenuItemImage*> items;
    // A cell holds its picture and a menu side by side; the cast passes over the picture and
    // leaves the menus, whose children are the items.
    for (engine::Node* child : cell->getChildren())
      if (dynamic_cast<engine::Menu*>(child))
        for (engine::Node* item : child->getChildren()) items.push_back(dynamic_cast<MenuItemImage*>(item));
    return items;
  }
  static MenuItemImage* itemShowing(TableViewCell* cell, const std::string& picture) {
    for (MenuItemImage* item : itemsOf(cell))
      if (item->pictureName() == picture) return item;
    // Null says that the row has no such button, which the tests use to check absence as well as
    // presence.
    return nullptr;
  }
  // What the app opened, reported and logged since `from` (a trace index).
  struct Effects {
    std::vector<RecordedAnalyticsEvent> events;
    std::vector<std::string> addresses;
    int sounds = 0;
  };
  // Takes the list sizes and trace index noted before an action and copies what was added after
  // them. They must come from the same launch, since a new one starts these lists again and the
  // old counts could lie past their end.
  Effects effectsSince(size_t events, size_t addresses, int from) {
    Effects e;
    e.events.assign(game->analytics->events.begin() + long(events), game->analytics->events.end());
    e.addresses.assign(game->openedAddresses->begin() + long(addresses), game->openedAddresses->end());
    // The comparison adds 1 for an audio.effect line and 0 for another.
    for (size_t i = size_t(from); i < trace.lines().size(); ++i) e.sounds += trace.lines()[i].channel == "audio.effect";
    return e;
  }
  // Notes the counts, runs the action, and expects no new event, address or sound and the
  // catalogue still on screen.
  void expectNothingHappens(const std::function<void()>& action) {
    size_t events = game->analytics->events.size(), addresses = game->openedAddresses->size();
    int from = int(trace.lines().size());
    action();
    // Gives a delayed effect half a second to appear before the counts are compared.
    game->advance(0.5);
    Effects e = effectsSince(events, addresses, from);
    EXPECT_TRUE(e.events.empty());
    EXPECT_TRUE(e.addresses.empty());
    EXPECT_EQ(e.sounds, 0);
    EXPECT_NE(screenAs<MoreAppsScene>(), nullptr);
  }
  engine::Rect worldBoxOf(engine::Node* node) { return boxInWorld(node); }
};

TEST_F(MoreAppsTest, TenRowsFromTheDataFileWithRowZeroAtTheTop) {
  MoreAppsScene* screen = open();
  ASSERT_EQ(screen->getCatalogue().rows[0].title, "Puddle Jumpers")
      << "data/catalogue.xml is missing from the built assets";
  EXPECT_EQ(list()->getCellCount(), 10);
  const float H = game->director().getVisibleSize().height;
  const float closeHeight = boxInWorld(picture(kClose)).size.height;
  // The list fills the band one close-button height in from the bottom and the top.
  engine::Rect band = worldBoxOf(list());
  // The list leaves one close-button height free at the bottom and at the top. With a button 60
  // high on a screen 640 high, the band would run from 60 to 580.
  EXPECT_FLOAT_EQ(band.minY(), closeHeight);
  EXPECT_FLOAT_EQ(band.maxY(), H - closeHeight);
  TableViewCell* first = list()->cellAtRow(0);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(worldBoxOf(first).maxY(), band.maxY());
  EXPECT_EQ(first->getChildren()[0]->pictureName(), "0_moreSection/apps/ma_1.png");
  // Every row shows its own picture, one below the other.
  for (int row = 0; row < 10; ++row) {
    TableViewCell* cell = showRow(row);
    ASSERT_NE(cell, nullptr);
    // Rows count from 0 and the picture files from 1, so row 0 shows ma_1 and row 9 shows ma_10.
    EXPECT_EQ(cell->getChildren()[0]->pictureName(), "0_moreSection/apps/ma_" + std::to_string(row + 1) + ".png");
  }
}

TEST_F(MoreAppsTest, TheListLiesBetweenTheBackgroundAndTheCornerMenuItsCellsPictureBelowButtons) {
  MoreAppsScene* screen = open();
  const engine::Size visible = game->director().getVisibleSize();
  engine::Node* background = picture("0_moreSection/bgs/bg_moreApps.png");
  ASSERT_NE(background, nullptr);
  const float closeHeight = picture(kClose)->getParent()->getBoundingBox().size.height;
  const float P = engine::Sprite::create("0_moreSection/apps/ma_1.png")->getContentSize().width * 1.2f;
  EXPECT_EQ(list()->getViewSize(), engine::Size(visible.width, visible.height - 2 * closeHeight));
  // The list is as wide as the screen, but the pictures begin at its left edge, so the list itself
  // is shifted to centre them. With a width of 1080 and P = 600 it starts at 540 - 300 = 240,
  // leaving 240 on either side of the picture.
  EXPECT_EQ(list()->getPosition(), Vec2(visible.width / 2 - P / 2, closeHeight));  // its lower-left corner
  struct Z {
    const char* what;
    engine::Node* node;
    int z;
  } zs[] = {{"background", background, 1},
            {"list", list(), 9},
            {"corner menu", picture(kClose)->getParent()->getParent(), 10}};
  for (const Z& z : zs) {
    // Z orders compare between siblings, so the three nodes must share the screen as parent for 1,
    // 9 and 10 to decide what covers what. The close picture sits in its item, and the item in the
    // menu, hence the two getParent() steps above.
    EXPECT_EQ(z.node->getParent(), screen) << z.what;
    EXPECT_EQ(z.node->getLocalZOrder(), z.z) << z.what;
  }
  TableViewCell* cell = list()->cellAtRow(0);
  ASSERT_NE(cell, nullptr);
  engine::Node* art = cell->getChildren()[0];
  EXPECT_EQ(art->getAnchorPoint(), Vec2(0, 0));
  // With anchor and position both at (0, 0), the picture grows from the cell's lower left corner
  // when it is scaled.
  EXPECT_EQ(art->getPosition(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(art->getScale(), 1.2f);
  MenuItemImage* google = itemShowing(cell, kGooglePlay);
  ASSERT_NE(google, nullptr);
  EXPECT_EQ(google->getParent()->getLocalZOrder(), 1);
  // The menu sits at the cell's origin, so item positions can be read as positions in the cell and
  // set against the picture's width.
  EXPECT_EQ(google->getParent()->getPosition(), Vec2(0, 0));
}

TEST_F(MoreAppsTest, EveryRowHasTheSizeOfTheScaledFirstPicturePlusATenth) {
  open();
  engine::Sprite* measure = engine::Sprite::create("0_moreSection/apps/ma_1.png");
  const float w = measure->getContentSize().width * 1.2f, h = measure->getContentSize().height * 1.2f;
  ASSERT_GT(w, 0);
  // Picture 1 sets the size for all rows. If it were 100 high, the scaled height would be 120 and
  // the cell 132, and the extra 12 is the gap between rows.
  EXPECT_EQ(list()->getCellSize(), engine::Size(w, h + 0.1f * h));
  // Rows follow one another at that pitch, their pictures centred on the screen.
  const float W = game->director().getVisibleSize().width;
  for (int row = 0; row < 10; ++row) {
    TableViewCell* cell = showRow(row);
    engine::Rect box = worldBoxOf(cell);
    EXPECT_FLOAT_EQ(box.size.height, h + 0.1f * h) << row;
    engine::Rect pictureBox = worldBoxOf(cell->getChildren()[0]);
    EXPECT_FLOAT_EQ(pictureBox.midX(), W / 2) << row;
    EXPECT_FLOAT_EQ(pictureBox.minY(), box.minY()) << row;  // picture at the cell's (0, 0)
    // When a row has been scrolled to the top, the one before it may have left the view and have
    // no cell to compare.
    if (row > 0 && list()->cellAtRow(row - 1)) {
      // The bottom edge of the row above is the top edge of this one: the gap belongs to the cells
      // and does not lie between them.
      EXPECT_FLOAT_EQ(worldBoxOf(list()->cellAtRow(row - 1)).minY(), box.maxY()) << row;
    }
  }
}

// Which buttons each row shows, where, and with what tag.
TEST_F(MoreAppsTest, EachRowShowsItsStoreButtonsOrItsBadge) {
  open();
  struct Row {
    int row;
    bool googlePlay, amazon;
    const char* badge;
  } rows[] = {
      {0, true, true, nullptr},
      {1, true, false, nullptr},
      {2, true, false, nullptr},
      {3, false, false, "0_moreSection/buttons/bn_soon_1.png"},
      {4, true, true, nullptr},
      {5, true, true, nullptr},
      {6, false, false, "0_moreSection/buttons/bn_soon_2.png"},
      {7, true, true, nullptr},
      {8, true, true, nullptr},
      {9, true, true, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(r.row));
    TableViewCell* cell = showRow(r.row);
    ASSERT_NE(cell, nullptr);
    std::vector<MenuItemImage*> items = itemsOf(cell);
    // Counting the items catches a button too many as well as one missing: row 0 needs 1 + 1 + 0 =
    // 2, row 3 needs 0 + 0 + 1 = 1.
    EXPECT_EQ(items.size(), size_t(r.googlePlay) + size_t(r.amazon) + size_t(r.badge != nullptr));
    for (MenuItemImage* item : items) {
      // The tag holds the row index, on store buttons and badges alike.
      EXPECT_EQ(item->getTag(), r.row);
      EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    }
    // The bounding box includes the scale, so P is the picture's width as shown, in the same units
    // as the item boxes.
    const float P = cell->getChildren()[0]->getBoundingBox().size.width;
    MenuItemImage* google = itemShowing(cell, kGooglePlay);
    MenuItemImage* amazon = itemShowing(cell, kAmazon);
    EXPECT_EQ(google != nullptr, r.googlePlay);
    EXPECT_EQ(amazon != nullptr, r.amazon);
    if (google) {
      engine::Rect g = google->getBoundingBox();
      // For a button 100 wide on a picture 600 wide, the right edge lies at 590.
      EXPECT_NEAR(g.maxX(), P - 0.1f * g.size.width, 0.01);  // a tenth of a button inside the picture
      // The centre is 0.85 of the button's height above the cell's bottom, which leaves 0.35 of a
      // height free beneath it.
      EXPECT_NEAR(g.midY(), 0.85f * g.size.height, 0.01);
    }
    // The Amazon button is placed relative to Google Play, and no row in the table has Amazon
    // alone.
    if (amazon && google) {
      engine::Rect a = amazon->getBoundingBox(), g = google->getBoundingBox();
      EXPECT_NEAR(a.maxX(), g.minX() - 0.1f * a.size.width, 0.01);  // left of Google Play, a small gap
      EXPECT_FLOAT_EQ(a.midY(), g.midY());
    }
    if (r.badge) {
      MenuItemImage* badge = itemShowing(cell, r.badge);
      ASSERT_NE(badge, nullptr);
      engine::Rect b = badge->getBoundingBox();
      // 0.6 of a width is half the badge plus a tenth, so its right edge keeps the same kind of
      // margin as the store buttons.
      EXPECT_NEAR(b.midX(), P - 0.6f * b.size.width, 0.01);
      // At one and a half heights, the badge's lower edge is one badge height above the cell's
      // bottom.
      EXPECT_NEAR(b.midY(), 1.5f * b.size.height, 0.01);
    }
  }
}

// Every store button: one Google Analytics event with the title in capitals,
// nothing to Flurry, no sound, then the store page.
// A store button is a touch target for a parent's finger: at least 48 dp
// each way on a phone (2 px per dp at 1280x720) and on a larger one (3 px per
// dp at 1920x1080).
TEST_F(MoreAppsTest, StoreButtonsAreAtLeastFortyEightDpEachWay) {
  struct Case {
    int width, height;
    float pixelsPerDp;
  } cases[] = {{1280, 720, 2}, {1920, 1080, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    launch(c.width, c.height);
    // Lets the splash's second and the half-second fade pass before the catalogue is shown.
    game->advance(1.6);
    showScreen<MoreAppsScene>(ScreenName::kMoreApps);
    const engine::View& view = *game->director().getView();
    for (const char* store : {kGooglePlay, kAmazon}) {
      MenuItemImage* button = itemShowing(showRow(0), store);
      ASSERT_NE(button, nullptr) << store;
      engine::Size box = button->getBoundingBox().size;
      // Boxes are in design units and the scale turns them into pixels. At 1280x720 on the
      // 1080x640 design, 96 px need a width of 96 x 1080/1280 = 81 units; at 1920x1080, 144 px
      // come to the same 81.
      EXPECT_GE(box.width * view.getScaleX(), 48 * c.pixelsPerDp) << store;
      // Height has its own scale, because an exact fit stretches the two axes separately: 96 px at
      // 720/640 need about 85.3 units, more than the width does.
      EXPECT_GE(box.height * view.getScaleY(), 48 * c.pixelsPerDp) << store;
    }
  }
}

TEST_F(MoreAppsTest, EachStoreButtonReportsItsAppThenOpensItsPage) {
  open();
  // Covers the fourteen store buttons of the row table above: two each in rows 0, 4, 5, 7, 8 and
  // 9, and one each in rows 1 and 2.
  struct Case {
    int row;
    const char* button;
    const char* title;
    const char* address;
  } cases[] = {
      {0, kGooglePlay, "Puddle Jumpers", "https://play.google.com/store/apps/details?id=com.tovelark.puddlejumpers"},
      {0, kAmazon, "Puddle Jumpers", "https://www.amazon.com/gp/mas/dl/android?p=com.tovelark.puddlejumpers"},
      {1, kGooglePlay, "Dino Dig", "https://play.google.com/store/apps/details?id=com.tovelark.dinodig"},
      {2, kGooglePlay, "Bubble Bath Band", "https://play.google.com/store/apps/details?id=com.tovelark.bubblebathband"},
      {4, kGooglePlay, "Little Train Town",
       "https://play.google.com/store/apps/details?id=com.tovelark.littletraintown"},
      {4, kAmazon, "Little Train Town", "https://www.amazon.com/gp/mas/dl/android?p=com.tovelark.littletraintown"},
      {5, kGooglePlay, "Tovelark", "https://play.google.com/store/apps/details?id=com.tovelark.game"},
      {5, kAmazon, "Tovelark", "https://www.amazon.com/gp/mas/dl/android?p=com.tovelark.game"},
      {7, kGooglePlay, "Shape Bakery", "https://play.google.com/store/apps/details?id=com.tovelark.shapebakery"},
      {7, kAmazon, "Shape Bakery", "https://www.amazon.com/gp/mas/dl/android?p=com.tovelark.shapebakery"},
      {8, kGooglePlay, "Farm Friends Sing-Along",
       "https://play.google.com/store/apps/details?id=com.tovelark.farmfriends"},
      {8, kAmazon, "Farm Friends Sing-Along", "https://www.amazon.com/gp/mas/dl/android?p=com.tovelark.farmfriends"},
      {9, kGooglePlay, "Bedtime Stars", "https://play.google.com/store/apps/details?id=com.tovelark.bedtimestars"},
      {9, kAmazon, "Bedtime Stars", "https://www.amazon.com/gp/mas/dl/android?p=com.tovelark.bedtimestars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.button);
    // The row is scrolled into view for each case and its button looked up afresh, so no pointer
    // is kept across a scroll.
    MenuItemImage* button = itemShowing(showRow(c.row), c.button);
    ASSERT_NE(button, nullptr);
    size_t events = game->analytics->events.size(), addresses = game->openedAddresses->size();
    int from = int(trace.lines().size());
    game->tap(centreInWorld(button));
    Effects e = effectsSince(events, addresses, from);
    std::string capitals = parents::titleInCapitals(c.title);
    // The whole list is compared, so an extra event to Flurry would fail here too.
    EXPECT_EQ(e.events, (std::vector<RecordedAnalyticsEvent>{
                            {.service = "ga", .name = "MORE APPS", .action = "store button tap", .label = capitals}}));
    EXPECT_EQ(e.addresses, std::vector<std::string>{c.address});
    EXPECT_EQ(e.sounds, 0);
    // The log line names the app; the event goes before the page opens.
    int logged = trace.find("log MORE APPS:", from);
    int reported = trace.find("analytics.ga MORE APPS|store button tap|" + capitals + "|0", from);
    int opened = trace.find(std::string("url.open ") + c.address, from);
    ASSERT_GE(logged, 0);
    EXPECT_NE(trace.lines()[size_t(logged)].fields.find(c.title), std::string::npos);
    // find gives -1 for a missing line. With logged known to be 0 or more, these two comparisons
    // also prove that the other lines exist.
    EXPECT_GT(reported, logged);
    EXPECT_GT(opened, reported);
  }
  EXPECT_NE(screenAs<MoreAppsScene>(), nullptr);  // the store buttons change nothing on screen
}

TEST_F(MoreAppsTest, PicturesAndBadgesDoNothingWhenTapped) {
  open();
  // Takes a row with both stores, one with Google Play alone, and the two rows with badges.
  for (int row : {0, 1, 3, 6}) {
    SCOPED_TRACE("row " + std::to_string(row));
    TableViewCell* cell = showRow(row);
    ASSERT_NE(cell, nullptr);
    // The picture's left part, well away from the buttons.
    engine::Rect picture = worldBoxOf(cell->getChildren()[0]);
    expectNothingHappens([&] { game->tap({picture.minX() + 0.15f * picture.size.width, picture.midY()}); });
    // Store buttons are passed over here because tapping them does have an effect.
    for (MenuItemImage* item : itemsOf(cell))
      if (item->pictureName().find("bn_soon_") != std::string::npos)
        expectNothingHappens([&] { game->tap(centreInWorld(item)); });
  }
}

TEST_F(MoreAppsTest, ADragThatStartsOnAStoreButtonScrollsTheListAndOpensNothing) {
  open();
  struct Case {
    const char* what;
    float dy;
    bool scrolls;  // towards the end (dragging up) the list moves; towards the start it is held
  } cases[] = {{"up", 150, true}, {"down", -150, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // showRow(0) brings the list back to its start, so the second case does not begin where the
    // first one's glide ended.
    MenuItemImage* button = itemShowing(showRow(0), kGooglePlay);
    ASSERT_NE(button, nullptr);
    const float before = list()->getContentOffset();
    Vec2 from = centreInWorld(button);
    // The drag begins and ends within this check, so a button that fired on release would show up
    // as an event or an address.
    expectNothingHappens([&] {
      game->drag(from, from + Vec2(0, c.dy), 0.25);
      if (c.scrolls) {
        // While the finger is down the list follows it one to one: 150 up adds 150 to the offset.
        EXPECT_FLOAT_EQ(list()->getContentOffset(), before + c.dy);
      }
      EXPECT_FALSE(button->isSelected());
      game->advance(3);  // the glide comes to rest
    });
    EXPECT_FALSE(list()->isGliding());
    // Judged after the glide. Upwards the list must end beyond its start; downwards it was at its
    // smallest offset already and has nowhere to go.
    EXPECT_EQ(list()->getContentOffset() > before, c.scrolls);
  }
}

TEST_F(MoreAppsTest, PrivacyOpensThePolicyPageAndInfoFadesToTheFocusAreas) {
  open();
  int from = int(trace.lines().size());
  tapPicture(kPrivacy);
  EXPECT_GT(trace.find("url.open https://www.tovelark.example/privacy", from),
            trace.find("audio.effect audio/button.mp3", from));
  // The list covers the whole launch, so the privacy page must be the only address opened so far.
  EXPECT_EQ(*game->openedAddresses, std::vector<std::string>{"https://www.tovelark.example/privacy"});
  game->advance(1);
  ASSERT_NE(screenAs<MoreAppsScene>(), nullptr);
  tapPicture(kInfo);
  EXPECT_GE(trace.find("scene.replace FocusAreasScene fade 1 153,102,255", from), 0);
  // Outlasts the one-second fade, after which the new scene is the current screen.
  game->advance(1.5);
  EXPECT_NE(screenAs<FocusAreasScene>(), nullptr);
}

// --- The data file ------------------------------------------------------------

// Log lines the catalogue wrote since `from`.
std::vector<std::string> catalogueLogLines(const TraceRecorder& trace, int from) {
  std::vector<std::string> lines;
  for (size_t i = size_t(from); i < trace.lines().size(); ++i)
    if (trace.lines()[i].text().rfind("log catalogue:", 0) == 0) lines.push_back(trace.lines()[i].fields);
  return lines;
}

// Names picture 2 so that a listed row differs from the default picture of its position, except in
// row 1, whose default is the same file.
const char* const kGoodRow =
    R"(<app title="Dino Dig" picture="0_moreSection/apps/ma_2.png" googlePlay="https://play.google.com/store/apps/details?id=com.tovelark.dinodig"/>)";

TEST_F(GameTest, CatalogueAddressesThatAreNotPlainHttpsAreLeftOutWithOneLogLineEach) {
  launch();
  struct Case {
    const char* address;
    bool kept;
  } cases[] = {
      {"https://play.google.com/store/apps/details?id=com.tovelark.dinodig", true},
      {"http://play.google.com/store/apps/details?id=com.tovelark.dinodig", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://www.tovelark.example/a b", false},
      {"https://www.tovelark.example/a;$(reboot)\n", false},
      {"https://", false},
  };
  // The refused addresses differ in kind: another scheme, a space, shell characters with a line
  // break, and https with no host behind it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    int from = int(trace.lines().size());
    // The same address goes into the privacy link and both store links, so one parse checks the
    // three places where addresses are read.
    std::string xml = std::string("<catalogue><privacy href=\"") + c.address + "\"/><app title=\"A\" googlePlay=\"" +
                      c.address + "\" amazon=\"" + c.address + "\"/></catalogue>";
    parents::Catalogue catalogue = parents::parseCatalogue(xml, "test.xml");
    // An address left out becomes an empty string; the row itself stays.
    EXPECT_EQ(catalogue.rows[0].googlePlay, c.kept ? c.address : "");
    EXPECT_EQ(catalogue.rows[0].amazon, c.kept ? c.address : "");
    EXPECT_EQ(catalogue.privacyAddress, c.kept ? c.address : "");
    // One line per address left out, plus the one about the short list.
    EXPECT_EQ(catalogueLogLines(trace, from).size(), c.kept ? 1u : 4u);
  }
}

TEST_F(GameTest, CatalogueKeepsTenRowsWhateverTheFileLists) {
  launch();
  struct Case {
    const char* what;
    int apps;
  } cases[] = {{"none", 0}, {"three", 3}, {"ten", 10}, {"twelve", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string xml = "<catalogue>";
    for (int i = 0; i < c.apps; ++i) xml += kGoodRow;
    xml += "</catalogue>";
    int from = int(trace.lines().size());
    parents::Catalogue catalogue = parents::parseCatalogue(xml, "test.xml");
    // The result has a fixed number of rows. A short file leaves the rest at their defaults, and
    // of twelve apps the first ten fill it.
    for (int row = 0; row < parents::kCatalogueRows; ++row) {
      bool listed = row < c.apps;
      EXPECT_EQ(catalogue.rows[row].title, listed ? "Dino Dig" : "") << row;
      EXPECT_EQ(catalogue.rows[row].googlePlay.empty(), !listed) << row;
      // A row the file leaves out still shows its usual picture.
      EXPECT_EQ(catalogue.rows[row].picture,
                listed ? "0_moreSection/apps/ma_2.png" : "0_moreSection/apps/ma_" + std::to_string(row + 1) + ".png");
    }
    // A wrong number of apps gives one line in total, not one per row missing or left over: none
    // for ten, one for 0, 3 or 12.
    EXPECT_EQ(catalogueLogLines(trace, from).size(), c.apps == 10 ? 0u : 1u);
  }
}

// The screen with a missing or broken data file: one log line, ten rows with
// their pictures and no buttons, and it still scrolls and closes.
TEST_F(MoreAppsTest, AMissingOrBrokenDataFileGivesOneLogLineAndRowsWithoutButtons) {
  struct Case {
    const char* what;
    // No value means that no file is written, which is a different case from a file with unusable
    // text.
    std::optional<std::string> text;
  } cases[] = {{"missing", std::nullopt}, {"not XML", "<catalogue><app title=\"x\""}, {"no catalogue", "<apps/>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    launchToMenu();
    // An asset root of its own: the real pictures, this data file.
    std::filesystem::path root = std::filesystem::path(dataDir()) / "assets";
    // Clears the previous case's data file. remove_all deletes the links themselves and does not
    // follow them, so the real assets stay.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    for (const char* folder : {"1x", "2x", "audio", "fonts"})
      std::filesystem::create_directory_symlink(std::filesystem::path(GameSession::builtAssetRoot()) / folder,
                                                root / folder);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // screen reads it.
    if (c.text) std::ofstream(root / "data" / "catalogue.xml") << *c.text;
    // Has to come after the launch, so that the menu is built from the usual assets, and before
    // the catalogue screen is made, which reads the data file.
    game->director().getFileUtils().setAssetRoot(root.string());

    int from = int(trace.lines().size());
    ASSERT_NE(showScreen<MoreAppsScene>(ScreenName::kMoreApps), nullptr);
    EXPECT_EQ(catalogueLogLines(trace, from).size(), 1u);
    EXPECT_EQ(list()->getCellCount(), 10);
    for (int row = 0; row < 10; ++row) {
      TableViewCell* cell = showRow(row);
      ASSERT_NE(cell, nullptr);
      // itemsOf returns badges as well as store buttons, so the rows show neither.
      EXPECT_TRUE(itemsOf(cell).empty()) << row;
    }
    game->drag({540, 200}, {540, 400}, 0.2);
    tapPicture(kPrivacy);  // no address: nothing opens
    EXPECT_TRUE(game->openedAddresses->empty());
    tapPicture(kClose);
    game->advance(1.5);
    EXPECT_NE(screenAs<MainMenuScene>(), nullptr);
  }
}

// --- Through the real executable ------------------------------------------------

class RunnerTest : public GameTest {
 protected:
  // Runs the game headless on `script` with a fixed seed; returns its output.
  std::string run(const std::string& script) {
    std::filesystem::path file = std::filesystem::path(dataDir()) / "script.txt";
    // The script is written out first because the pipe below is used to read the runner's output;
    // the shell feeds the file to standard input.
    std::ofstream(file) << script;
    // The quotes keep paths with spaces together, and 2>&1 puts errors into the same text that a
    // failing test prints.
    std::string command = std::string("'") + TOVELARK_RUNNER + "' --headless --trace --seed 7 --assets '" +
                          TOVELARK_ASSET_DIR + "' --data-dir '" + dataDir() + "' --script - < '" + file.string() +
                          "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
      // This is the raw wait status, not an exit code; 0 still means a normal exit with code 0.
      // The call also waits for the runner to end.
      status = pclose(pipe);
    }
    return out;
  }
  // Belongs to the latest run(), so it has to be checked before the next one. It stays at -1 if no
  // runner was ever started.
  int status = -1;
};

// The digits the gate asks for, from its spelled-out prompt in a dump.
std::vector<int> promptDigits(const std::string& dump) {
  static const std::map<std::string, int> words = {{"zero", 0}, {"one", 1}, {"two", 2},   {"three", 3}, {"four", 4},
                                                   {"five", 5}, {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}};
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    size_t start = line.find("Label text=\"");
    if (start == std::string::npos) continue;
    // Skips the 12 characters of the search text, up to and including the opening quote.
    start += 12;
    std::string text = line.substr(start, line.find('"', start) - start);
    std::vector<int> digits;
    std::istringstream parts(text);
    // Splits at the commas and drops the blank before a word: "three, one, seven" becomes 3, 1, 7.
    for (std::string word; std::getline(parts, word, ',');) {
      word.erase(0, word.find_first_not_of(' '));
      auto it = words.find(word);
      // A word that is no digit ends this label. Unless three digits came before it, the search
      // goes on with the next line.
      if (it == words.end()) break;
      digits.push_back(it->second);
    }
    if (digits.size() == 3) return digits;
  }
  // An empty result means that no label held three digits; the caller checks the size before using
  // it.
  return {};
}

TEST_F(RunnerTest, ThroughTheGateToTheFocusAreasThenTheCatalogueAndAStorePage) {
  // Shared by both runs. With the same seed and the same steps up to the gate, the second run is
  // asked for the digits the first one dumped.
  const std::string toGate = "wait 2\ntap @mainMenu/bn_info.png\nwait 1\n";
  std::string first = run(toGate + "dump\n");
  ASSERT_EQ(status, 0) << first;
  std::vector<int> digits = promptDigits(first);
  ASSERT_EQ(digits.size(), 3u) << first;

  std::string script = toGate;
  for (int d : digits) script += "tap @0_childLock/bn_blue/bn_blue_" + std::to_string(d) + "_0.png\n";
  script +=
      "wait 2\n"
      "tap @0_moreSection/buttons/bn_focusArea_3_0.png\n"
      "tap @0_moreSection/buttons/bn_more.png\n"
      "wait 2\n"
      "tap @0_moreSection/buttons/bn_amazon.png\n"  // row 0: the only Amazon button in view
      "wait 0.5\n";
  std::string out = run(script);
  ASSERT_EQ(status, 0) << out;
  auto at = [&](const std::string& text) { return out.find(text); };
  size_t focus = at("scene.replace FocusAreasScene");
  // The colour tells the routes apart: from the focus areas the fade is 0,165,249, while the
  // gate's own way to the catalogue uses 32,199,100.
  size_t catalogue = at("scene.replace MoreAppsScene fade 1 0,165,249");
  size_t reported = at("analytics.ga MORE APPS|store button tap|PUDDLE JUMPERS|0");
  size_t opened = at("url.open https://www.amazon.com/gp/mas/dl/android?p=com.tovelark.puddlejumpers");
  // npos is the largest size_t, so without these checks a missing later line would pass the order
  // tests below as coming last.
  ASSERT_NE(focus, std::string::npos) << out;
  ASSERT_NE(catalogue, std::string::npos) << out;
  ASSERT_NE(reported, std::string::npos) << out;
  ASSERT_NE(opened, std::string::npos) << out;
  EXPECT_LT(focus, catalogue);
  EXPECT_LT(catalogue, reported);
  EXPECT_LT(reported, opened);
  EXPECT_EQ(out.find("analytics.flurry", reported), std::string::npos);  // Google Analytics only
}

}  // namespace
