/*
 * Checks the title screen from launch to quit, along with the rule for the daily award. A launch
 * compares today's date with the stored one and, when an award is due, adds eggs, stores the date,
 * shows a message box, plays a coin sound and reports a bonus. The tests change the stored date,
 * the clock or the store itself beforehand and then compare these effects, which must happen
 * together or not at all. The rest press the buttons and the back key, and count what reaches the
 * host, the audio engine and the director.
 */
#include <sqlite3.h>

#include "Classes/guide/GuideLayer.h"
#include "Classes/platform/HostClasses.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/title/DailyAward.h"
#include "Classes/title/MapLoaddingScene.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/services/UserDefault.h"
#include "game/title/TitleTestKit.h"

namespace titletest {
namespace {

// Dates are eight digits, year first, so their text order is their time order. A stored value of
// another form must not take part in that order: as plain text "9" sorts after "20270101" and
// would hold back the award day after day. "99999999x" fails by its length and "9999999a" by its
// last character. An empty today wins over whatever is stored.
TEST(DailyAwardRule, TodayMustBeatTheStoredDay) {
  struct Case {
    const char* today;
    const char* stored;
    bool due;
  } cases[] = {
      {"20270101", "", true},           // first launch
      {"20270101", "20270101", false},  // same day
      {"20270102", "20270101", true},   // next day
      {"20261231", "20270101", false},  // the clock went back
      {"20270101", "9", true},          // damaged: not eight digits, would block for ever
      {"20270101", "99999999x", true},
      {"20270101", "9999999a", true},
      {"", "", false},  // no local date: no award
      {"", "20270101", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DailyAward::isDue(c.today, c.stored), c.due) << c.today << " / " << c.stored;
}

// The title screen pays as the days go by: first launch, the same day, the next, a clock set
// back, a damaged record.
TEST_F(TitleTest, TheDailyAwardPaysOncePerDay) {
  // The steps share one store and run in order, so the eggs add up: 0 to 5 on the first day, 5
  // again on the same day, 10 on the next, 10 with the clock set back, and 15 after the damage.
  // The set-back clock must also leave the later date stored. In the last step today equals the
  // last good date, so only the damaged record can make the award due.
  struct Step {
    const char* today;
    const char* damage;  // written over the stored date first, or null
    int eggsAfter;
    const char* storedAfter;
  } steps[] = {
      {"20270101", nullptr, 5, "20270101"},  {"20270101", nullptr, 5, "20270101"},
      {"20270102", nullptr, 10, "20270102"}, {"20270101", nullptr, 10, "20270102"},
      {"20270102", "9x", 15, "20270102"},
  };
  MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, "");
  int boxes = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.today) + (s.damage ? " after damage" : ""));
    if (s.damage) MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, s.damage);
    ASSERT_TRUE(engine::Today::set(s.today));
    // Eggs and coin sounds are read before the launch because the launch itself pays. The sound
    // count is a running total, so only its difference tells what this step played.
    const int before = eggs();
    const int coins = played(AudioManager::kEffectGetCoin);
    StartSceneLayer* title = launch();
    ASSERT_TRUE(title);
    const bool paid = eggs() > before;
    EXPECT_EQ(title->paidDailyAward(), paid);
    EXPECT_EQ(eggs(), s.eggsAfter);
    EXPECT_EQ(MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotDailyAwardDate), s.storedAfter);
    EXPECT_EQ(played(AudioManager::kEffectGetCoin) - coins, paid ? 1 : 0);
    boxes += paid;
    // Boxes also pile up over the steps. The assertion stops the test before back() could be
    // called on an empty list.
    ASSERT_EQ(static_cast<int>(engine::MessageBox::shown().size()), boxes);
    if (paid) {
      EXPECT_EQ(engine::MessageBox::shown().back().message, "Daily awards 5 dragon eggs!");
      EXPECT_EQ(engine::MessageBox::shown().back().title, "Congratulations!");
    }
  }
}

// Another process holds the store: the award's transaction cannot commit, so nothing is paid,
// shown or remembered, and the next visit pays.
TEST_F(TitleTest, AnAwardThatCannotBeStoredPaysNothing) {
  MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, "20261231");
  const std::string file = engine::UserDefault::getInstance()->getFilePath();
  // An empty path means there is no file for a second connection to lock.
  if (file.empty()) GTEST_SKIP() << "the store is in memory";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. With a plain
  // BEGIN the lock would wait for the first write and the award could still commit.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  int bonuses = 0;
  countHostCalls(HostClasses::kAnalyticsKit, "bonus", HostClasses::kBonus, bonuses);
  StartSceneLayer* title = launch();
  // The lock is given up before the first assertion, so a failed launch cannot leave the store
  // locked for the tests that follow.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->paidDailyAward());
  EXPECT_EQ(eggs(), 0);
  // The old date must survive: were the new one remembered without payment, the visit below would
  // find no award due and the player would lose the day.
  EXPECT_EQ(MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotDailyAwardDate), "20261231");
  EXPECT_TRUE(engine::MessageBox::shown().empty());
  EXPECT_EQ(played(AudioManager::kEffectGetCoin), 0);
  EXPECT_EQ(bonuses, 0);
  // With the lock gone the same day is still due, and the award is paid in full.
  ASSERT_TRUE(launch()->paidDailyAward());
  EXPECT_EQ(eggs(), 5);
}

// Share: the Facebook wall (a login first, without a session) unless the host calls the player
// Chinese, then WeChat.
TEST_F(TitleTest, ShareChoosesTheNetworkByTheHostsAnswer) {
  int logins = 0, weChats = 0;
  countHostCalls(HostClasses::kSocialKit, "loginWithFacebook", HostClasses::kBoolVoid, logins);
  countHostCalls(HostClasses::kWeChatManager, "sendWXMsg", HostClasses::kWXMsg, weChats);
  StartSceneLayer* title = launch();
  ASSERT_TRUE(title);
  title->facebook(nullptr);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(weChats, 0);
  // From here the host answers that the player is Chinese. The same title screen is used again, so
  // the answer must be asked for at each press and not kept from launch.
  engine::HostBridge::registerStaticMethod(
      HostClasses::kAppUtils, "isCnUser", HostClasses::kBool,
      [](const std::vector<std::string>&) { return std::string("true"); });
  title->facebook(nullptr);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(weChats, 1);
  // One click sound for each press, whichever network was chosen.
  EXPECT_EQ(played(AudioManager::kEffectClick), 2);
}

TEST_F(TitleTest, NoLocalDateMeansNoAward) {
  // The source reports failure and the day set by hand is cleared, so neither can supply a date.
  // The stored date is empty as on a first launch, which shows that the missing date alone stops
  // the award.
  engine::Today::setLocalTimeSource([](std::tm&) { return false; });
  engine::Today::clear();
  MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, "");
  ASSERT_TRUE(launch());
  EXPECT_EQ(eggs(), 0);
  EXPECT_EQ(MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotDailyAwardDate), "");
  EXPECT_TRUE(engine::MessageBox::shown().empty());
}

// The first launch stores the day, so the second finds nothing due. The report follows the
// payment, not the visit.
TEST_F(TitleTest, TheAwardReportsToAnalyticsOnce) {
  int bonuses = 0;
  countHostCalls(HostClasses::kAnalyticsKit, "bonus", HostClasses::kBonus, bonuses);
  engine::Today::set("20270301");
  launch();
  launch();
  EXPECT_EQ(bonuses, 1);
}

TEST_F(TitleTest, TheSwitchesShowTheirStateAndToggle) {
  // The slot holds the off state, so 1 means silent. It is written before the launch because the
  // screen picks its pictures and decides about the music as it opens.
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotMusicOff, 1);
  StartSceneLayer* title = launch();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->getMusicPicture(), "startscene_music_disable.png");
  EXPECT_EQ(title->getSoundsPicture(), "startscene_sounds.png");
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying()) << "music is off";

  // The two switches start in opposite states, so one pair of taps covers turning on and turning
  // off.
  tap(centreOf(title->getMusicButton()));
  tap(centreOf(title->getSoundsButton()));
  EXPECT_TRUE(AudioManager::isBgMusicOn());
  EXPECT_FALSE(AudioManager::isEffectOn());
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
  EXPECT_EQ(title->getMusicPicture(), "startscene_music.png");
  EXPECT_EQ(title->getSoundsPicture(), "startscene_sounds_disable.png");
  // The button draws the picture it names.
  auto* shown = dynamic_cast<engine::Sprite*>(title->getSoundsButton()->getNormalImage());
  ASSERT_TRUE(shown);
  // Comparing texture pointers shows that the button uses the cached picture itself; checking the
  // name alone would miss a button that was never redrawn.
  EXPECT_EQ(shown->getTexture(),
            engine::TextureCache::getInstance()->textureForKey("startscene_sounds_disable.png"));
}

TEST_F(TitleTest, MusicStartsWithTheTitleScreen) {
  ASSERT_TRUE(launch());
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
  EXPECT_EQ(engine::AudioEngine::getInstance()->currentBackgroundMusic(), AudioManager::kBgMusic);
}

TEST_F(TitleTest, PlayLeadsToTheLoadingSceneOnceThoughTappedTwice) {
  StartSceneLayer* title = launch();
  ASSERT_TRUE(title);
  // The frame below replaces the title scene, which could otherwise free the layer.
  engine::RefPtr<StartSceneLayer> keep(title);
  // No frame runs between the taps, so the title is still on screen for the second one and has to
  // ignore it by itself.
  tap(centreOf(title->getPlayButton()));
  tap(centreOf(title->getPlayButton()));
  EXPECT_TRUE(title->isPlayStarted());
  frame();
  engine::Scene* running = director()->getRunningScene();
  // front() on an empty list is undefined, so the children are checked first.
  ASSERT_FALSE(running->getChildren().empty());
  EXPECT_TRUE(dynamic_cast<MapLoaddingScene*>(running->getChildren().front()));
  EXPECT_EQ(mapsOpened, 0);
}

TEST_F(TitleTest, PlayGoesStraightToTheMapOnceItsPicturesAreCached) {
  // The presence of the last map picture is what tells the title that the loading is done, so this
  // one image is enough to skip the loading scene.
  ASSERT_TRUE(engine::TextureCache::getInstance()->addImage(StartSceneLayer::kLastMapPicture));
  StartSceneLayer* title = launch();
  ASSERT_TRUE(title);
  title->playgame(nullptr);
  // The second call must be ignored on this path too, or two maps would be opened.
  title->playgame(nullptr);
  EXPECT_EQ(mapsOpened, 1);
  frame();
  EXPECT_TRUE(director()->getRunningScene()->getChildren().empty()) << "the recorded map's scene";
}

TEST_F(TitleTest, TheBackKeyClosesTheHelpFirstAndThenQuits) {
  int ended = 0;
  countHostCalls(HostClasses::kAnalyticsKit, "end", HostClasses::kVoid, ended);
  StartSceneLayer* title = launch();
  ASSERT_TRUE(title);
  title->help(nullptr);
  ASSERT_TRUE(GuideLayer::sIsShowing);
  EXPECT_EQ(GuideLayer::sInstance->getParent(), title);
  EXPECT_EQ(GuideLayer::sInstance->getZOrder(), StartSceneLayer::kZGuide);
  // Help opened from the title has no listener, as there is no game to pause or resume.
  EXPECT_EQ(GuideLayer::sInstance->getListener(), nullptr);

  // The back key acts on the topmost thing: while the help shows it only closes that, and the
  // director must not yet be asked to quit.
  title->keyBackClicked();
  EXPECT_FALSE(GuideLayer::sIsShowing);
  EXPECT_FALSE(director()->shouldQuit());

  // Makes the later count of zero mean something: the cache has textures to drop before the
  // quitting key press.
  ASSERT_TRUE(engine::TextureCache::getInstance()->textureCount() > 0);
  title->keyBackClicked();
  EXPECT_TRUE(director()->shouldQuit());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(engine::TextureCache::getInstance()->textureCount(), 0u);
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying())
      << "the audio engine was shut down";
}

TEST_F(TitleTest, RateOpensTheDialogUntilThePlayerWentToRate) {
  int dialogs = 0, storePages = 0;
  bool dialogUp = false;
  // Takes the place of the dialog: it checks the layer order it is given, counts the call and
  // marks the dialog as up. isShowing reads the same flag, so the second press finds a dialog
  // already there.
  titleSeams().showRateDialog = [&](engine::Node*, int z) {
    EXPECT_EQ(z, StartSceneLayer::kZRateDialog);
    ++dialogs;
    dialogUp = true;
  };
  titleSeams().rateDialog.isShowing = [&dialogUp] { return dialogUp; };
  countHostCalls(HostClasses::kAppUtils, "rateApp", HostClasses::kVoid, storePages);
  StartSceneLayer* title = launch();
  ASSERT_TRUE(title);
  title->rate(nullptr);
  title->rate(nullptr);
  EXPECT_EQ(dialogs, 1) << "not twice while it shows";
  // With 2 stored, a press goes to the store page instead of the dialog. dialogUp is still true at
  // this point, so an open dialog does not hold the page back.
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotRateState, 2);
  const int before = eggs();
  title->rate(nullptr);
  EXPECT_EQ(storePages, 1);
  EXPECT_EQ(eggs(), before) << "rating again pays nothing";
}

// Goes through the application's own start instead of the kit's launch, so it also covers the
// choice of the first scene.
TEST_F(TitleTest, LaunchOpensTheTitleScreenFirst) {
  AppDelegate app;
  app.applicationDidFinishLaunching();
  frame();
  EXPECT_TRUE(runningTitle());
}

}  // namespace
}  // namespace titletest
