/*
 * Runs the real map scene through the MapTest fixture. A test usually writes its records into the
 * store, opens a map with openMap(), steps fixed frames with frames() or seconds(), and then reads
 * the scene, the dialogs' static flags and the store again. The records have to be in place before
 * openMap(), because the map acts on them while it opens. The store, the loaded levels, the search
 * paths and the dialog flags belong to the whole process, so tests that loop over cases clear the
 * store at the start of each one. The last two tests call plain functions and need no scene.
 */
#include <climits>
#include <filesystem>
#include <fstream>

#include "Classes/dialogs/Store.h"
#include "Classes/map/MapRecords.h"
#include "Classes/shell/StringValue.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MessageBox.h"
#include "game/map/MapTestKit.h"

namespace maptest {
namespace {

using Look = LevelItemView::Look;

// Relies on the dictionary being ordered by level number, so its last key is the highest level. An
// empty dictionary gives 0.
int lastDefinedLevel() {
  const LevelDictionary& levels = LevelXmlParse::getGameLevelData();
  return levels.empty() ? 0 : levels.rbegin()->first;
}

int prop(int type) {
  return MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type);
}

int eggs() {
  return MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
}

TEST_F(MapTest, FreshInstallOpensLevelOneWithTheShipOnItAndPaysTheBonusOnce) {
  // Also wipes the bonus mark that SetUp stored, which is what makes this opening a fresh install.
  GameTestSupport::clearStore();
  ASSERT_TRUE(openMap());
  ASSERT_NE(map->levelButton(1), nullptr);
  EXPECT_EQ(map->levelButton(1)->getLook(), Look::Open);
  EXPECT_TRUE(map->levelButton(1)->isBreathing());
  for (int level = 2; level <= MapSceneLayer::kLevelCount; ++level) {
    ASSERT_NE(map->levelButton(level), nullptr) << level;
    EXPECT_EQ(map->levelButton(level)->getLook(), Look::Locked) << level;
    EXPECT_FALSE(map->levelButton(level)->isBreathing()) << level;
  }
  EXPECT_EQ(map->getShipLevel(), 1);
  LevelItemView* one = map->levelButton(1);
  // Compared with the map's own placement rule instead of fixed coordinates, since that rule may
  // put the ship above the level or beside the trail.
  EXPECT_EQ(map->getShip()->getPosition(), map->shipPlaceOn(one)) << "beside level 1 (TheShipNeverCovers...)";
  for (int type = 1; type <= 4; ++type) EXPECT_EQ(prop(type), 1) << type;
  // openMap() has already closed the box, so the test reads the history in shown() and not the
  // boxes still open. SetUp emptied that history, so 1 means exactly one box.
  ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
  EXPECT_EQ(engine::MessageBox::shown()[0].message, Texts::kNewUserAward.str());
  EXPECT_FALSE(RateAppDialog::sIsShowing);
  // With no earlier date stored, the first opening only records today's date and offers no rating.
  EXPECT_EQ(MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotRateOfferDate), "20270130");

  // Opens again on the same store. A second payment would raise the props to 2, and a second box
  // would raise the history to 2.
  ASSERT_TRUE(openMap());
  frames(1);
  for (int type = 1; type <= 4; ++type) EXPECT_EQ(prop(type), 1) << type;
  EXPECT_EQ(engine::MessageBox::shown().size(), 1u);
}

// Wherever it stands, the ship covers no other level's star and stays on the map: above its
// level where there is room, else beside the trail.
TEST_F(MapTest, TheShipNeverCoversAnotherLevelsStar) {
  ASSERT_TRUE(openMap());
  const engine::Size ship = map->getShip()->getContentSize();
  const float width = map->getScrollView()->getContainer()->getContentSize().width;
  int above = 0;
  for (int level = 1; level <= MapSceneLayer::kLevelCount; ++level) {
    LevelItemView* button = map->levelButton(level);
    ASSERT_NE(button, nullptr) << level;
    const engine::Vec2 at = map->shipPlaceOn(button);
    // The ship's position is taken as its centre, so half its size goes to each side: a ship 100
    // wide at x 50 spans 0 to 100.
    const engine::Rect box(at.x - ship.width / 2, at.y - ship.height / 2, ship.width, ship.height);
    EXPECT_GE(box.getMinX(), 0) << level;
    EXPECT_LE(box.getMaxX(), width) << level;
    // Four neighbours on each side are compared, cut off at the ends of the trail: level 1 checks
    // 2 to 5, level 10 checks 6 to 14.
    for (int other = std::max(1, level - 4); other <= std::min(MapSceneLayer::kLevelCount, level + 4);
         ++other) {
      if (other == level) continue;
      const engine::Rect star = map->levelButton(other)->boundingBox();
      // Width of the shared strip, negative when the boxes are apart. A ship spanning 0 to 100 and
      // a star spanning 90 to 150 share 10; a star starting at 120 gives -20. Both width and
      // height must be positive to count as covering, so boxes that only touch pass.
      const float w = std::min(box.getMaxX(), star.getMaxX()) - std::max(box.getMinX(), star.getMinX());
      const float h = std::min(box.getMaxY(), star.getMaxY()) - std::max(box.getMinY(), star.getMinY());
      EXPECT_FALSE(w > 0 && h > 0) << "the ship on level " << level << " covers level " << other << "'s star";
    }
    // Adds 1 when the ship's centre lies higher than the top edge of its own star, otherwise 0.
    above += at.y > button->boundingBox().getMaxY();
  }
  EXPECT_GT(above, MapSceneLayer::kLevelCount / 2) << "mostly it still stands above its level";
}

// Pass level 1 for the first time and press "next" (request 1) or "close" (request 2).
TEST_F(MapTest, APendingUnlockSailsTheShipAndOpensTheLevelOnlyForNext) {
  for (int request : {1, 2}) {
    SCOPED_TRACE(request);
    GameTestSupport::clearStore();
    // clearStore() removed the mark from SetUp. Without it the new-user bonus would be due here as
    // well.
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);
    opened.clear();
    passedFirstTime(1, request);
    ASSERT_TRUE(openMap());
    // The unlock is stored at once, before the ship arrives.
    EXPECT_EQ(MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyLockNextLevel), 0);
    // The marker has already moved from 1 to 2 while the ship is still under way, so leaving the
    // map during the sail cannot lose the unlock.
    EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotMarkerLevel), 2);
    EXPECT_EQ(MyCCUserDefault::getLevelRecord(2).levelLock, 1);
    EXPECT_TRUE(map->isSailing());
    // The ship's level is its destination from the start of the sail, not the level it is leaving.
    EXPECT_EQ(map->getShipLevel(), 2);
    EXPECT_FALSE(map->levelButton(1)->isBreathing());
    // A tap on another open level during the sail opens nothing and leaves the level alone.
    tapLevel(1);
    EXPECT_FALSE(LevelDetailDialog::sIsShowing);
    EXPECT_EQ(currentLevel(), 1);

    // 1.1 seconds is 66 frames of 1/60 s, enough for the sail to end.
    seconds(1.1f);
    EXPECT_FALSE(map->isSailing());
    EXPECT_EQ(map->levelButton(2)->getLook(), Look::Open);
    EXPECT_TRUE(map->levelButton(2)->isBreathing());
    // Level 2 opens for both requests, but only "next" goes on to show its details.
    EXPECT_EQ(LevelDetailDialog::sIsShowing, request == 1);
    EXPECT_EQ(map->isDialogOpen(), request == 1);
    if (request == 1) {
      EXPECT_EQ(currentLevel(), 2);
      // The detail dialog's backdrop stands on the map at z 1000.
      ASSERT_NE(LevelDetailDialog::sInstance, nullptr);
      EXPECT_EQ(LevelDetailDialog::sInstance->holder()->getParent(), map.get());
      EXPECT_EQ(LevelDetailDialog::sInstance->holder()->getZOrder(), 1000);
      // Its close tells the map, and the buttons work again.
      LevelDetailDialog::sInstance->close(nullptr);
      EXPECT_FALSE(map->isDialogOpen());
    }
  }
}

TEST_F(MapTest, PassingTheLastDefinedLevelUnlocksNothing) {
  // Has to come before openMap(), and before lastDefinedLevel(), which reads the loaded file.
  useTwoLevels();
  const int last = lastDefinedLevel();
  ASSERT_EQ(last, 2);
  passedFirstTime(last, 1);
  ASSERT_TRUE(openMap());
  EXPECT_FALSE(map->isSailing());
  EXPECT_EQ(map->getShipLevel(), last);
  // The map still has a button for level 3, although the file now ends at level 2.
  EXPECT_EQ(map->levelButton(last + 1)->getLook(), Look::Locked);
  // Checks that no record at all was written for level 3, which is stricter than finding it
  // locked.
  EXPECT_EQ(MyCCUserDefault::getDataForKey(MyCCUserDefault::kGameLevel, last + 1), "");
  EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotMarkerLevel), last);
}

TEST_F(MapTest, AGreyLevelInsideTheLevelsDoesNothingAndOneBeyondIsComingSoon) {
  useTwoLevels();
  const int beyond = lastDefinedLevel() + 1;
  // A record left for a level the file no longer has opens no detail either.
  setRecord(beyond, 1);
  ASSERT_TRUE(openMap());
  // Level 2 is in the file but has no record, so it is locked and the tap is silent. Level 3, past
  // the end of the file, gets the dialog instead, even with an open record.
  tapLevel(2);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(map->isDialogOpen());
  EXPECT_FALSE(ComingsoonDialog::sIsShowing);

  tapLevel(beyond);
  EXPECT_TRUE(ComingsoonDialog::sIsShowing);
  EXPECT_TRUE(map->isDialogOpen());
  EXPECT_TRUE(opened.empty());
  // Goes through the dialog's own close, which also has to clear the map's open-dialog state.
  ComingsoonDialog::sInstance->close(nullptr);
  EXPECT_FALSE(ComingsoonDialog::sIsShowing);
  EXPECT_FALSE(map->isDialogOpen());
}

TEST_F(MapTest, ADragOfMoreThanEightPointsScrollsAndOpensNothing) {
  ASSERT_TRUE(openMap());
  const float before = map->getScrollView()->getContentOffset().y;
  // touch() splits the move into ten steps, here 3 points each, so the drag passes 8 points at the
  // third step (9). The later move of 6 points stays below the limit and counts as a tap.
  touch(iconOnScreen(1), -30);
  EXPECT_FALSE(LevelDetailDialog::sIsShowing);
  EXPECT_FALSE(map->isDialogOpen());
  seconds(1);
  EXPECT_NE(map->getScrollView()->getContentOffset().y, before);
  // The icon's place is worked out anew, because the map has scrolled since the first touch.
  touch(iconOnScreen(1), 6);
  EXPECT_TRUE(LevelDetailDialog::sIsShowing);
}

TEST_F(MapTest, TheStoreBlocksLevelButtonsUntilItsButtonClosesIt) {
  ASSERT_TRUE(openMap());
  map->openShop(nullptr);
  ASSERT_TRUE(Store::sIsShowing);
  // Over its dimming backdrop, which stands at the panel's z on the map.
  EXPECT_EQ(Store::sInstance->getParent()->getZOrder(), 101);
  EXPECT_EQ(map->getStoreMenu()->getZOrder(), 102);
  EXPECT_EQ(map->getStoreMenu()->getTouchPriority(), -130);
  EXPECT_EQ(map->getSettingMenu()->getZOrder(), 100);
  // Calls the handler directly, so the result does not depend on how the dispatcher orders the
  // menus.
  EXPECT_TRUE(map->onClick(map->levelButton(1)));
  // The same handler works as a switch: it opens the store when closed and closes it when showing.
  map->openShop(nullptr);
  EXPECT_FALSE(Store::sIsShowing);
  EXPECT_FALSE(map->isDialogOpen());
  seconds(1);  // the store slides out before the map takes touches again
  tapLevel(1);
  EXPECT_TRUE(LevelDetailDialog::sIsShowing);
}

// A detail dialog that did not show (here its layout is damaged) leaves the buttons alive and
// the current level as it was.
TEST_F(MapTest, ATapThatOpenedNothingLeavesTheButtonsAlive) {
  // One folder per process: test runs of other trees may run this test at the same time.
  const std::filesystem::path overlay =
      std::filesystem::temp_directory_path() / ("starveil-map-test-overlay-" + std::to_string(getpid()));
  std::filesystem::create_directories(overlay / "ui/ccb");
  std::ofstream(overlay / "ui/ccb/leveldetails.ccbi") << "{ not a layout";
  // The overlay goes first, so its damaged layout is found before the good one, while every other
  // file still comes from the normal folders.
  std::vector<std::string> paths = {overlay.string() + "/"};
  for (const char* p : AppDelegate::kSearchPaths) paths.push_back(p);
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 1);
  setRecord(3, 1);
  ASSERT_TRUE(openMap());
  // Switched only after the map has opened, so that the damage can affect just what the tap loads.
  engine::FileUtils::getInstance()->setSearchPaths(paths);
  tapLevel(3);
  EXPECT_FALSE(LevelDetailDialog::sIsShowing);
  EXPECT_FALSE(map->isDialogOpen());
  // Level 3 was tapped, so a 3 here would mean the current level had changed without a dialog to
  // show for it.
  EXPECT_EQ(currentLevel(), 1);
  // The player is told which file is damaged, and closes the box.
  ASSERT_EQ(engine::MessageBox::open().size(), 1u);
  EXPECT_NE(engine::MessageBox::open()[0].message.find("ui/ccb/leveldetails.ccbi"), std::string::npos);
  // An open box would take the next tap, so it has to go before level 3 is tried again.
  engine::MessageBox::closeAll();
  std::filesystem::remove_all(overlay);
  std::vector<std::string> normal(AppDelegate::kSearchPaths,
                                  AppDelegate::kSearchPaths + AppDelegate::kSearchPathCount);
  // With the good layout back, the same button on the same map must now open its dialog.
  engine::FileUtils::getInstance()->setSearchPaths(normal);
  tapLevel(3);
  EXPECT_TRUE(LevelDetailDialog::sIsShowing);
  EXPECT_EQ(currentLevel(), 3);
}

TEST_F(MapTest, TheRatingPromptFollowsTheDatesAndAPendingRatingPaysOnce) {
  // One day after the last offer is too soon; 20270130 to 20270201 is due. An empty date, a zero
  // and a number too large for 64 bits must not bring up the prompt.
  const struct {
    const char* last;
    const char* today;
    bool prompt;
  } cases[] = {{"20270130", "20270131", false},
               {"20270130", "20270201", true},
               {"", "20270201", false},
               {"0", "20270201", false},
               {"99999999999999999999", "20270201", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.last) + " -> " + c.today);
    GameTestSupport::clearStore();
    MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotRateOfferDate, c.last);
    engine::Today::set(c.today);
    ASSERT_TRUE(openMap());
    EXPECT_EQ(RateAppDialog::sIsShowing, c.prompt);
    // Today's date replaces the stored one whether or not the prompt appeared, which also repairs
    // an unreadable date.
    EXPECT_EQ(MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotRateOfferDate), c.today);
    // The flag is static, so a prompt left showing would carry over into the next case.
    RateAppDialog::hide();
  }

  GameTestSupport::clearStore();
  engine::MessageBox::clearShown();
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotRateState, 1);
  // By its date alone the prompt would be long due, so its absence below comes from the rating
  // state.
  MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotRateOfferDate, "20200101");
  ASSERT_TRUE(openMap());
  ASSERT_TRUE(openMap());
  // State 1 is a reward waiting to be paid. The first opening pays 20 eggs and moves the state to
  // 2; paying again on the second would give 40.
  EXPECT_EQ(eggs(), 20);
  EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotRateState), 2);
  EXPECT_FALSE(RateAppDialog::sIsShowing);
}

TEST_F(MapTest, RatingFromEitherDialogMarksTheRewardPendingOnlyFromNeverRated) {
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    GameTestSupport::clearStore();
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);
    ASSERT_TRUE(openMap());
    // Stored after openMap(), because a map that opens with state 1 pays the reward and turns it
    // into 2.
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotRateState, state);
    RateAppDialog::show(map.get(), 1000);
    ASSERT_TRUE(RateAppDialog::sIsShowing);
    RateAppDialog::sInstance->rate(nullptr);
    EXPECT_FALSE(RateAppDialog::sIsShowing);
    EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotRateState), state == 0 ? 1 : state);
    // The first dialog may have turned 0 into 1, so the state is put back to give the second
    // dialog the same start.
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotRateState, state);
    ComingsoonDialog::show(map.get(), 100, map.get());
    ComingsoonDialog::sInstance->rate(nullptr);
    EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotRateState), state == 0 ? 1 : state);
  }
  // Three states times two dialogs: the page opens each time, even when no reward is marked.
  EXPECT_EQ(count("rate page"), 6);
}

// A stored level number no level file defines reads as level 1: the map stays at its foot, the
// ship stands on level 1, and passing level 1 still opens level 2. A lock the game never writes
// reads as locked: grey, no stars, and a tap opens nothing.
TEST_F(MapTest, DamagedStoredNumbersReadAsLevelOneAndDamagedLocksAsLocked) {
  struct Case {
    const char* name;
    int current, marker;
  } cases[] = {{"current level above the last", 9999, 0},
               {"marker above the last", 1, 9999},
               {"both damaged", 5000, INT_MAX},
               {"negative numbers", -7, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTestSupport::clearStore();
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, c.current);
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotMarkerLevel, c.marker);
    // Written as raw text with three stars beside a lock of 9, to show that the stars are dropped
    // along with the lock.
    MyCCUserDefault::saveDataByKeyValue(MyCCUserDefault::kGameLevel, 4, "{\"levelLock\":9,\"levelStar\":3}");
    ASSERT_TRUE(openMap());
    EXPECT_FLOAT_EQ(map->getScrollView()->getContentOffset().y, 0);
    EXPECT_EQ(map->getShipLevel(), 1);
    EXPECT_EQ(map->levelButton(4)->getLook(), Look::Locked);
    EXPECT_EQ(map->levelButton(4)->getStarsShown(), 0);

    // Level 1 won and next pressed (the pass dialog's records), then the map again.
    setRecord(1, 2, 2);
    // The marker is left alone here, so the unlock has to work with whatever the first opening
    // made of the damaged value.
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 1);
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyLockNextLevel, 2);
    ASSERT_TRUE(openMap());
    EXPECT_EQ(MyCCUserDefault::getLevelRecord(2).levelLock, 1);
    EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotMarkerLevel), 2);
    EXPECT_EQ(map->getShipLevel(), 2);
    seconds(1.1f);
    EXPECT_EQ(map->levelButton(2)->getLook(), Look::Open);
  }
  // A damaged lock on a level in view: the tap opens no detail.
  setRecord(2, 9, 3);
  ASSERT_TRUE(openMap());
  EXPECT_EQ(map->levelButton(2)->getLook(), Look::Locked);
  tapLevel(2);
  EXPECT_FALSE(LevelDetailDialog::sIsShowing);
  EXPECT_FALSE(map->isDialogOpen());
}

TEST_F(MapTest, TheCurrentLevelSitsMidScreenOnTheViewTheScreenReallyHas) {
  // 720 x 1280 with the fixed-width policy shows about 1138 points, not 960.
  engine::setBackend(std::make_unique<engine::NullBackend>(engine::Size(720, 1280)));
  // Set again because the visible size depends on the backend, which has just been replaced.
  director()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 40);
  ASSERT_TRUE(openMap());
  const float view = map->getScrollView()->getViewSize().height;
  // Fixed width scales by 720 / 640 = 1.125, so 1280 pixels of height show 1280 / 1.125 = 1137.78
  // points.
  EXPECT_NEAR(view, 1137.78f, 0.01f);
  // A button appears at offset plus its own y, so this offset puts level 40 at half the view
  // height.
  EXPECT_FLOAT_EQ(map->getScrollView()->getContentOffset().y,
                  view / 2 - map->levelButton(40)->getPositionY());
  // The top level brings the map's top edge to the top of the screen.
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 364);
  ASSERT_TRUE(openMap());
  // The map is 24 pictures of 960 points, 23040 in all, so the lowest offset is 1137.78 - 23040 =
  // -21902.22. Centring level 364 would go past it.
  EXPECT_FLOAT_EQ(map->getScrollView()->getContentOffset().y, view - 24 * 960);
  // The map is released before the director and the backend that it was built on are taken down.
  map = nullptr;
  director()->reset();
  engine::setBackend(nullptr);
}

TEST_F(MapTest, WheelAndScrollingKeysMoveTheMapWhileNothingCoversIt) {
  ASSERT_TRUE(openMap());
  engine::ScrollView* view = map->getScrollView();
  map->mouseWheelScrolled(-2);  // towards the player: down the map, already at its bottom
  seconds(2);
  EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
  map->mouseWheelScrolled(3);
  seconds(2);
  // Moving up the map makes the offset more negative, so three wheel steps away from the player
  // give minus three times the step.
  EXPECT_NEAR(view->getContentOffset().y, -3 * MapSceneLayer::kWheelStep, 15);
  map->keyPressed(engine::KeyCode::PageUp);
  seconds(1);
  EXPECT_NEAR(view->getContentOffset().y, -3 * MapSceneLayer::kWheelStep - 960, 15);
  map->keyPressed(engine::KeyCode::End);
  seconds(1);
  // End leads to the top of the map, the lowest offset, and Home to its foot at 0. Another PageUp
  // at the top must not go past the edge.
  EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
  map->keyPressed(engine::KeyCode::PageUp);
  seconds(1);
  EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
  map->keyPressed(engine::KeyCode::Home);
  seconds(1);
  EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
  map->openShop(nullptr);
  // The map stands at 0 after Home, so any movement let through under the store would show as a
  // negative offset.
  map->keyPressed(engine::KeyCode::End);
  map->mouseWheelScrolled(5);
  seconds(1);
  EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
}

TEST_F(MapTest, TheBackKeyClosesTheTopDialogFirstThenGoesToTheTitle) {
  ASSERT_TRUE(openMap());
  map->openSetting(nullptr);
  EXPECT_TRUE(SettingLayer::sIsShowing);
  EXPECT_TRUE(map->isDialogOpen());
  ComingsoonDialog::show(map.get(), 100, map.get());
  map->keyBackClicked();
  EXPECT_FALSE(ComingsoonDialog::sIsShowing);
  EXPECT_TRUE(SettingLayer::sIsShowing);
  // The state is not a count: closing the upper dialog clears it while the settings still show,
  // and the next back key still closes them.
  EXPECT_FALSE(map->isDialogOpen());
  map->keyBackClicked();
  EXPECT_FALSE(SettingLayer::sIsShowing);
  // A scene change takes effect with a frame, so one is run before checking that the map is still
  // there.
  frames(1);
  EXPECT_EQ(runningLayer(), "map");
  map->keyBackClicked();
  frames(1);
  // The layer's type name may be decorated by the compiler, so the test looks for the class name
  // inside it.
  EXPECT_NE(runningLayer().find("StartSceneLayer"), std::string::npos) << runningLayer();
}

TEST_F(MapTest, MapPicturesAreSixteenBitHoweverTheyAreLoaded) {
  // Emptying the cache forces this opening to load the pictures itself, so their format comes from
  // the map's own loading.
  engine::TextureCache::getInstance()->removeAllTextures();
  ASSERT_TRUE(openMap());
  for (int n : {1, 12, 24}) {
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->textureForKey(MapSceneLayer::mapPictureName(n));
    ASSERT_NE(texture, nullptr) << n;
    EXPECT_EQ(texture->getPixelFormat(), engine::PixelFormat::RGB565) << n;
  }
  // The 16-bit format must not stay behind as the default, or textures loaded later would lose
  // colour depth and alpha.
  EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
}

TEST(MapRecordsTest, DatesAreComparedAsSixtyFourBitNumbers) {
  EXPECT_EQ(MapRecords::dateNumber("20270130"), 20270130);
  // Reading stops at the first character that is not a digit.
  EXPECT_EQ(MapRecords::dateNumber("12abc"), 12);
  EXPECT_EQ(MapRecords::dateNumber(""), 0);
  // A number beyond 64 bits must stay positive; wrapping round could turn a far future date into a
  // very old one.
  EXPECT_GT(MapRecords::dateNumber("99999999999999999999999"), 0);
  EXPECT_FALSE(MapRecords::isRatingDue("20270130", "20270131"));
  EXPECT_TRUE(MapRecords::isRatingDue("20270130", "20270201"));
  // A hugely negative date counts as long past. Subtracting the lowest 64-bit number from today's
  // date would overflow, so the comparison has to hold without that.
  EXPECT_TRUE(MapRecords::isRatingDue("-99999999999999999999999", "20270201"));
  EXPECT_FALSE(MapRecords::isRatingDue("", "20270201"));
}

TEST(MapStarsTest, EachLevelRangeHasItsSign) {
  const struct {
    int level;
    const char* picture;
  } cases[] = {{1, "start_baiyang.png"},    {30, "start_baiyang.png"},   {31, "start_jingniu.png"},
               {91, "start_shuanzi.png"},   {92, "start_juxie.png"},     {184, "start_chunu.png"},
               {214, "start_tianping.png"}, {245, "start_tianxie.png"},  {273, "start_sheshou.png"},
               {303, "start_mojie.png"},    {333, "start_shuiping.png"}, {364, "start_shuanyu.png"},
               {365, "start_huise.png"},    {0, "start_huise.png"},      {-1, "start_huise.png"}};
  for (const auto& c : cases) EXPECT_EQ(MapSceneLayer::getStarByIndex(c.level), c.picture) << c.level;
}

}  // namespace
}  // namespace maptest
