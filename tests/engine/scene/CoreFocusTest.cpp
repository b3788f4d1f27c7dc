#include <gtest/gtest.h>

#include <string>

#include "CoreTestSupport.h"
#include "engine/core/FocusDispatcher.h"
#include "engine/core/KeypadDelegate.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/scene/FocusRing.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"

using namespace engine;
using test::CoreFakeBackend;
using test::CoreTest;

namespace {

FocusDispatcher& focus() {
  return *Director::getInstance()->getFocusDispatcher();
}

std::string focusedName() {
  Focusable* f = focus().focused();
  return f ? f->focusName() : "";
}

// A layer that claims every touch: a dialog, with its own menu one step ahead of it.
class ModalLayer : public Layer {
 public:
  static ModalLayer* create(int priority) {
    auto* l = new ModalLayer();
    l->init();
    l->setTouchPriority(priority);
    l->setTouchEnabled(true);
    l->autorelease();
    return l;
  }
  bool onTouchBegan(Touch*) override { return true; }
  bool claimsEveryTouch() const override { return true; }
};

// One stop of a walk (a map's level), registered on its own as the map's buttons are.
class WalkButton : public Layer, public Focusable {
 public:
  static WalkButton* create(int number) {
    auto* b = new WalkButton();
    b->init();
    b->number = number;
    b->ignoreAnchorPointForPosition(false);
    b->setContentSize(Size(60, 60));
    b->setTouchEnabled(true);
    b->autorelease();
    return b;
  }
  void addFocusables(std::vector<Focusable*>& out) override { out.push_back(this); }
  Node* focusNode() const override { return const_cast<WalkButton*>(this); }
  bool canTakeFocus() const override { return true; }
  void pressByFocus() override { ++pressed; }
  int focusSequence() const override { return number; }
  std::string focusName() const override { return "level " + std::to_string(number); }
  int number = 0;
  int pressed = 0;
};

class CoreFocusTest : public CoreTest {
 protected:
  // A 3 x 2 grid of buttons named by row and column, "a1" top left to "b3" bottom right.
  void SetUp() override {
    CoreTest::SetUp();
    scene = runScene();
    menu = Menu::create();
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 3; ++col) {
        const std::string name = std::string(1, static_cast<char>('a' + row)) + std::to_string(col + 1);
        MenuItem* item = MenuItem::create([this, name](Ref*) { pressed += name + " "; });
        item->setContentSize(Size(100, 50));
        item->setPosition(Vec2(160 + 160 * col, 600 - 200 * row));
        item->setSelectorName(name);
        menu->addChild(item);
      }
    }
    scene->addChild(menu);
  }
  MenuItem* item(const std::string& name) {
    for (Node* child : menu->getChildren()) {
      auto* i = dynamic_cast<MenuItem*>(child);
      if (i && i->getSelectorName() == name) return i;
    }
    return nullptr;
  }
  static void keys(std::initializer_list<KeyCode> codes) {
    for (KeyCode k : codes) focus().handleKey(k);
  }

  Scene* scene = nullptr;
  Menu* menu = nullptr;
  std::string pressed;
};

TEST_F(CoreFocusTest, TheFirstKeyShowsTheRingOnTheFirstButtonAndDoesNothingElse) {
  EXPECT_FALSE(focus().isShown());
  EXPECT_EQ(focusedName(), "a1");  // reading order: top row first
  keys({KeyCode::Enter});
  EXPECT_TRUE(focus().isShown());
  EXPECT_EQ(pressed, "");
  // The ring sits on the focused button, drawn over it.
  ASSERT_EQ(item("a1")->getChildren().size(), 1u);
  EXPECT_NE(dynamic_cast<FocusRing*>(item("a1")->getChildren()[0]), nullptr);
  keys({KeyCode::Enter});
  EXPECT_EQ(pressed, "a1 ");
}

TEST_F(CoreFocusTest, ArrowsGoToTheNearestButtonThatWay) {
  struct Case {
    KeyCode key;
    const char* to;
  };
  // From a1: right along the row, down to the row below, and nothing past the edges.
  const Case walk[] = {{KeyCode::Right, "a2"}, {KeyCode::Right, "a3"}, {KeyCode::Right, "a3"},
                       {KeyCode::Down, "b3"},  {KeyCode::Down, "b3"},  {KeyCode::PadLeft, "b2"},
                       {KeyCode::Left, "b1"},  {KeyCode::PadUp, "a1"}, {KeyCode::Up, "a1"}};
  keys({KeyCode::Down});  // shows the ring
  for (const Case& c : walk) {
    keys({c.key});
    EXPECT_EQ(focusedName(), c.to);
  }
}

TEST_F(CoreFocusTest, TabWalksInReadingOrderAndWraps) {
  keys({KeyCode::Tab});
  std::string order;
  for (int i = 0; i < 7; ++i) {
    keys({KeyCode::Tab});
    order += focusedName() + " ";
  }
  EXPECT_EQ(order, "a2 a3 b1 b2 b3 a1 a2 ");
  keys({KeyCode::BackTab, KeyCode::PadY, KeyCode::PadY});
  EXPECT_EQ(focusedName(), "b2");
  keys({KeyCode::PadX});
  EXPECT_EQ(focusedName(), "b3");
}

TEST_F(CoreFocusTest, ADeclaredFirstButtonAndShortcutsAreHonoured) {
  item("b2")->setFocusDefault(true);
  item("a3")->setFocusShortcut(FocusShortcut::Action3);
  EXPECT_EQ(focusedName(), "b2");
  // A shortcut acts at once, even as the first key, wherever the focus is.
  keys({KeyCode::Digit3, KeyCode::PadRT});
  EXPECT_EQ(pressed, "a3 a3 ");
  EXPECT_EQ(focusedName(), "b2");
  // Start without a menu button presses the focus.
  keys({KeyCode::PadStart});
  EXPECT_EQ(pressed, "a3 a3 b2 ");
}

TEST_F(CoreFocusTest, ADialogTakesTheFocusAndGivesItBackWhenItCloses) {
  keys({KeyCode::Down, KeyCode::Right});
  EXPECT_EQ(focusedName(), "a2");
  ModalLayer* dialog = ModalLayer::create(-200);
  Menu* dialogMenu = Menu::create();
  dialogMenu->setTouchPriority(-201);
  MenuItem* ok = MenuItem::create([this](Ref*) { pressed += "ok "; });
  ok->setContentSize(Size(100, 50));
  ok->setPosition(Vec2(320, 480));
  ok->setSelectorName("ok");
  dialogMenu->addChild(ok);
  dialog->addChild(dialogMenu);
  scene->addChild(dialog);
  focus().update();
  EXPECT_EQ(focusedName(), "ok");
  // Nothing under the dialog can be reached.
  keys({KeyCode::Left, KeyCode::Up, KeyCode::Tab});
  EXPECT_EQ(focusedName(), "ok");
  keys({KeyCode::PadA});
  EXPECT_EQ(pressed, "ok ");
  dialog->removeFromParent();
  focus().update();
  EXPECT_EQ(focusedName(), "a2");
}

TEST_F(CoreFocusTest, AButtonThatGoesHandsTheFocusToItsNeighbour) {
  keys({KeyCode::Down, KeyCode::Right, KeyCode::Right});
  item("a3")->setVisible(false);
  focus().update();
  EXPECT_EQ(focusedName(), "a2");
  // A disabled menu takes its buttons out of reach.
  menu->setEnabled(false);
  focus().update();
  EXPECT_EQ(focus().reachable().size(), 0u);
}

TEST_F(CoreFocusTest, AWalkStepsInOrderEvenOffScreenAndScrollsItIntoView) {
  menu->removeFromParent();
  ScrollView* view = ScrollView::create(Size(640, 960));
  view->setDirection(ScrollView::Direction::Vertical);
  view->setContentSize(Size(640, 3000));
  view->setContentOffset(Vec2(0, 0));
  WalkButton* buttons[4];
  // Level 3 stands far up, off screen; the walk is by number, not by place.
  const float heights[4] = {100, 300, 2500, 500};
  for (int i = 0; i < 4; ++i) {
    buttons[i] = WalkButton::create(i + 1);
    buttons[i]->setPosition(Vec2(320, heights[i]));
    view->getContainer()->addChild(buttons[i]);
  }
  scene->addChild(view);
  // The first in reading order among those in view: level 4, the highest on screen.
  keys({KeyCode::Up});
  EXPECT_EQ(focusedName(), "level 4");
  keys({KeyCode::Down});
  EXPECT_EQ(focusedName(), "level 3");
  EXPECT_TRUE(view->isScrolling());
  tick(1.0f);
  const Vec2 inView = view->convertToNodeSpace(buttons[2]->focusPoint());
  EXPECT_GT(inView.y, 0);
  EXPECT_LT(inView.y, 960);
  // Scrolled away by the player (the wheel), the view stays where it was put.
  view->setContentOffset(Vec2(0, 0));
  focus().update();
  tick(1.0f);
  focus().update();
  EXPECT_EQ(view->getContentOffset().y, 0);
  keys({KeyCode::Left, KeyCode::PadDown});
  EXPECT_EQ(focusedName(), "level 1");
  keys({KeyCode::Enter});
  EXPECT_EQ(buttons[0]->pressed, 1);
  keys({KeyCode::Up, KeyCode::PadRight});
  EXPECT_EQ(focusedName(), "level 3");
}

// Through the Director: keys from the backend, the scrolling keys to the screens, and the mouse
// hiding the ring.
class KeyRecorder : public Layer {
 public:
  static KeyRecorder* create() {
    auto* l = new KeyRecorder();
    l->init();
    l->autorelease();
    return l;
  }
  void keyPressed(KeyCode key) override { heard.push_back(key); }
  std::vector<KeyCode> heard;
};

TEST_F(CoreFocusTest, TheDirectorRoutesKeysToTheFocusAndTheMouseHidesTheRing) {
  auto backend = std::make_unique<CoreFakeBackend>(Size(640, 960));
  CoreFakeBackend* fake = backend.get();
  setBackend(std::move(backend));
  KeyRecorder* screen = KeyRecorder::create();
  scene->addChild(screen);
  screen->setKeypadEnabled(true);
  const auto key = [fake](KeyCode code) {
    BackendEvent e;
    e.type = BackendEvent::Type::Key;
    e.key = code;
    fake->events.push_back(e);
  };
  key(KeyCode::Right);
  key(KeyCode::Right);
  key(KeyCode::PageDown);
  Director::getInstance()->drawScene();
  EXPECT_EQ(focusedName(), "a2");
  EXPECT_EQ(screen->heard, std::vector<KeyCode>{KeyCode::PageDown});
  fake->push(BackendEvent::Type::TouchDown, Vec2(600, 900));
  fake->push(BackendEvent::Type::TouchUp, Vec2(600, 900));
  Director::getInstance()->drawScene();
  EXPECT_FALSE(focus().isShown());
  EXPECT_TRUE(item("a2")->getChildren().empty());
  // The first key after the mouse shows the ring where it was.
  key(KeyCode::Right);
  Director::getInstance()->drawScene();
  EXPECT_EQ(focusedName(), "a2");
  EXPECT_TRUE(focus().isShown());
}

}  // namespace
