#include <filesystem>
#include <fstream>

#include "Classes/guide/GuideFireDragon.h"
#include "Classes/shell/StringValue.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/guide/GuideTestKit.h"

namespace guidetest {
namespace {

TEST_F(GuideTest, ShowStartsAtPageOneReplacesAShowingHelpAndHideForgetsIt) {
  GuideLayer* first = showOnBlankScene();
  ASSERT_NE(first, nullptr);
  engine::Scene* scene = director()->getRunningScene();
  first->nextGuide(nullptr);
  GuideLayer* second = GuideLayer::show(scene, GuideLayer::kZOrder);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GuideLayer::sInstance, second);
  EXPECT_TRUE(GuideLayer::sIsShowing);
  EXPECT_EQ(second->getPageIndex(), 1);
  EXPECT_EQ(countOf<GuideLayer>(scene), 1) << "the first help went";
  EXPECT_EQ(second->getZOrder(), GuideLayer::kZOrder);
  EXPECT_EQ(second->getTouchPriority(), GuideLayer::kTouchPriority);
  EXPECT_EQ(second->getCloseMenu()->getTouchPriority(), GuideLayer::kMenuPriority);

  GuideLayer::hide();
  EXPECT_EQ(GuideLayer::sInstance, nullptr);
  EXPECT_FALSE(GuideLayer::sIsShowing);
  tick(0.1f);
  EXPECT_EQ(countOf<GuideLayer>(scene), 0);
  EXPECT_EQ(GuideLayer::show(nullptr), nullptr) << "no parent, no help";
}

// The page buttons stop at both ends (the same page is built again), pages 1-7 carry their
// caption and the dragon, the prop pages hide both, and the last page closes with "done".
TEST_F(GuideTest, PagesTurnWithinOneToElevenWithTheirCaptions) {
  ListenerCalls calls;
  GuideLayer* guide = showOnBlankScene(&calls);
  ASSERT_NE(guide, nullptr);
  engine::Node* pageOne = guide->getCurrentPage();
  press(prevButton(guide));
  EXPECT_EQ(guide->getPageIndex(), 1);
  EXPECT_NE(guide->getCurrentPage(), pageOne) << "page 1 is built again";

  const StringValue* captions[] = {&Texts::kGuideChains,
                                   &Texts::kGuideIceBall,
                                   &Texts::kGuideIceBallTwo,
                                   &Texts::kGuideFireBall,
                                   &Texts::kGuideMeteorBall,
                                   &Texts::kGuideLightningBall,
                                   &Texts::kGuideCrossLightningBall};
  for (int page = 1; page <= GuideLayer::kPageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_EQ(guide->getPageIndex(), page);
    const bool codePage = page < GuideLayer::kFirstPropPage;
    EXPECT_EQ(guide->getCaption()->isVisible(), codePage);
    EXPECT_EQ(guide->getDragon()->isVisible(), codePage);
    if (codePage) {
      EXPECT_EQ(guide->getCaption()->getString(), captions[page - 1]->str());
    }
    EXPECT_EQ(dynamic_cast<GuidePropPage*>(guide->getCurrentPage()) != nullptr, !codePage);
    if (page < GuideLayer::kPageCount) press(nextButton(guide));
  }
  // Page 11 offers the previous button and "done" only.
  auto* last = dynamic_cast<GuidePropPage*>(guide->getCurrentPage());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getMenu()->getChildren().size(), 2u);
  guide->nextGuide(nullptr);
  EXPECT_EQ(guide->getPageIndex(), 11);
  EXPECT_EQ(calls.next, 3) << "the prop pages' buttons tell the outer listener";
  press(prevButton(guide));
  EXPECT_EQ(guide->getPageIndex(), 10);
  EXPECT_EQ(calls.prev, 1);
  press(nextButton(guide));
  press(nextButton(guide));  // "done"
  EXPECT_EQ(calls.done, 1);
  EXPECT_FALSE(GuideLayer::sIsShowing);
}

// While up the help takes every touch: nothing below it hears one, on any page.
TEST_F(GuideTest, TouchesOffTheButtonsGoNowhereBelow) {
  GuideLayer* guide = showOnBlankScene();
  ASSERT_NE(guide, nullptr);
  int heard = 0;
  struct Below : engine::Layer {
    int* heard = nullptr;
    bool onTouchBegan(engine::Touch*) override {
      ++*heard;
      return true;
    }
  };
  auto* below = new Below();
  below->init();
  below->autorelease();
  below->heard = &heard;
  below->setTouchEnabled(true);
  director()->getRunningScene()->addChild(below, 0);
  for (int page : {1, 9}) {
    while (guide->getPageIndex() < page) guide->nextGuide(nullptr);
    tapAt(Vec2(320, 480));
    tapAt(Vec2(30, 30));
  }
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(GuideLayer::sIsShowing);
  press(closeButton(guide));
  EXPECT_FALSE(GuideLayer::sIsShowing);
  tapAt(Vec2(320, 480));
  EXPECT_EQ(heard, 1) << "once closed, touches reach the screen again";
}

// Turning pages in the middle of the scripts, fifty times: no node of an old page is left,
// no blast piles up, and the finger never calls into a page that has gone (ASan would say).
TEST_F(GuideTest, FiftyPageTurnsMidScriptLeaveNothingBehind) {
  GuideLayer* guide = showOnBlankScene();
  ASSERT_NE(guide, nullptr);
  engine::Scene* scene = director()->getRunningScene();
  int most = 0;
  const float pauses[] = {0.3f, 1.4f, 2.6f, 0.9f, 5.1f};
  for (int turn = 0; turn < 50; ++turn) {
    tick(pauses[turn % 5]);
    // Forward through all eleven pages and back again.
    if ((turn / 10) % 2 == 0)
      guide->nextGuide(nullptr);
    else
      guide->preGuide(nullptr);
    tick(1.0f / 60);
    EXPECT_EQ(countOf<GuidePropPage>(scene), guide->getPageIndex() >= GuideLayer::kFirstPropPage ? 1 : 0);
    // The first twenty turns visit every page; later turns may never hold more.
    if (turn < 20) {
      most = std::max(most, countNodes(scene));
    } else {
      EXPECT_LE(countNodes(scene), most) << "turn " << turn;
    }
  }
}

// Page 4's blast and page 8's dragon strike, a pass after pass: each leaves once it is done.
TEST_F(GuideTest, DemonstrationsRemoveWhatTheyAdd) {
  GuideLayer* guide = showOnBlankScene();
  ASSERT_NE(guide, nullptr);
  while (guide->getPageIndex() < 4) guide->nextGuide(nullptr);
  engine::Node* page = guide->getCurrentPage();
  int blastsSeen = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    director()->tick(1.0f / 60);
    const int blasts = countOf<engine::ParticleSystem>(page);
    EXPECT_LE(blasts, 1);
    blastsSeen = std::max(blastsSeen, blasts);
  }
  EXPECT_EQ(blastsSeen, 1) << "the page's pass plays its blast";
  EXPECT_EQ(countOf<engine::ParticleSystem>(guide), countOf<engine::ParticleSystem>(page));

  while (guide->getPageIndex() < 8) guide->nextGuide(nullptr);
  page = guide->getCurrentPage();
  tick(1.0f);
  const int atRest = countNodes(page);
  for (int pass = 0; pass < 4; ++pass) tick(14.9f);
  EXPECT_LE(countNodes(page), atRest + 3) << "four strikes later the page holds no spent dragons";
}

// A prop page that cannot be read (a broken layout) keeps the page on screen, playing.
TEST_F(GuideTest, APageThatCannotBeBuiltKeepsTheCurrentOne) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("starveil_guide_broken-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "ui/ccb");
  std::ofstream(dir / "ui/ccb/guide_prop_firedragon.ccbi") << "{ not a layout";
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->addSearchPath(dir.string(), true);
  files->purgeCachedEntries();

  GuideLayer* guide = showOnBlankScene();
  ASSERT_NE(guide, nullptr);
  while (guide->getPageIndex() < 7) guide->nextGuide(nullptr);
  GameTestSupport::LogCapture log;
  press(nextButton(guide));
  EXPECT_EQ(guide->getPageIndex(), 7);
  ASSERT_NE(guide->getCurrentPage(), nullptr);
  EXPECT_TRUE(guide->getCaption()->isVisible());
  EXPECT_TRUE(log.contains("guide_prop_firedragon")) << "the broken file is named";
  EXPECT_GT(guide->getFinger()->getNumberOfRunningActions(), 0u) << "the page still plays";
  // The player is told which file, and closes the box.
  ASSERT_EQ(engine::MessageBox::open().size(), 1u);
  EXPECT_NE(engine::MessageBox::open()[0].message.find("guide_prop_firedragon.ccbi"), std::string::npos);
  engine::MessageBox::closeAll();
  tick(3.0f);
  press(prevButton(guide));
  EXPECT_EQ(guide->getPageIndex(), 6);

  std::vector<std::string> paths = files->getSearchPaths();
  paths.erase(paths.begin());
  files->setSearchPaths(paths);
  files->purgeCachedEntries();
  std::filesystem::remove_all(dir);
}

// The help forgets itself when its screen goes (the scene replaced) or when it dies, so a
// later show or hide touches no freed node.
TEST_F(GuideTest, TheStaticsForgetAHelpWhoseSceneWasReplaced) {
  ASSERT_NE(showOnBlankScene(), nullptr);
  director()->replaceScene(engine::Scene::create());
  tick(0.1f);
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(GuideLayer::sInstance, nullptr);
  EXPECT_FALSE(GuideLayer::sIsShowing);
  GuideLayer::hide();
  EXPECT_NE(GuideLayer::show(director()->getRunningScene()), nullptr);
  EXPECT_TRUE(GuideLayer::sIsShowing);
}

}  // namespace
}  // namespace guidetest
