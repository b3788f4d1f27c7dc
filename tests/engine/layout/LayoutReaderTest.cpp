/*
 * Checks that LayoutReader builds the right node tree from JSON layouts, and that it calls the
 * member, selector and loaded hooks on the right object in the right order. Layouts come from
 * files or from inline text, and each read uses a new reader over a library that also knows the
 * test's own panel class. TestPanel records what it is offered while the tree is built, and
 * OuterRoles does the same for nodes that belong to no custom class. Problems in a layout are
 * judged by the error lines the fixture collects, so tests that read several layouts clear them in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Shared by all panels, since the order between an outer and a nested panel can't be seen from
// either one alone. It outlives a test, so a test that reads it clears it first.
std::vector<std::string> gEvents;

// A panel as the game writes them: binds by name, converts to the expected kind, counts hooks.
class TestPanel : public Layer, public MemberAssigner, public SelectorResolver, public NodeLoadedListener {
 public:
  // The autorelease pool takes over the reference from new, so a caller that wants to keep the
  // panel must retain it or add it to a parent.
  static TestPanel* create() {
    auto* p = new TestPanel();
    p->init();
    p->autorelease();
    return p;
  }
  // Gives back the references that bind stored. A member added to the class and bound the same way
  // needs its line here too.
  ~TestPanel() override {
    safeRelease(mSprite);
    safeRelease(mTitle);
    safeRelease(mMenu);
    safeRelease(mOk);
    safeRelease(mWrongKind);
    safeRelease(mInner);
  }

  // Returning true claims the name and false leaves it unclaimed. A target other than this panel
  // is turned away before anything is recorded, so declined lists just the names offered to this
  // panel that it does not know.
  bool onAssignMember(Ref* target, const std::string& name, Node* node) override {
    if (target != this) return false;
    if (name == "mSprite") return bind(mSprite, node);
    if (name == "mTitle") return bind(mTitle, node);
    if (name == "mMenu") return bind(mMenu, node);
    if (name == "mOk") return bind(mOk, node);
    if (name == "mWrongKind") {
      // Noted before the cast, since bind leaves mWrongKind null when the kind does not match and
      // the test still wants to see which node was offered.
      offeredWrongKind = node;
      return bind(mWrongKind, node);
    }
    if (name == "mInner") return bind(mInner, node);
    declined.push_back(name);
    return false;
  }
  // An empty handler means the selector is unknown. The returned handler holds a bare pointer to
  // the panel, so it must not be called after the panel is gone.
  MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& name) override {
    if (target != this || name != "ok") return {};
    return [this](Ref*) { ++okPressed; };
  }
  void onNodeLoaded(Node*, NodeLoader*) override {
    ++loadedCount;
    // The panel tells its role by whether mInner is already bound, which works because members are
    // assigned before this hook runs. A panel without a nested one therefore logs itself as inner.
    gEvents.push_back(mInner ? "outer loaded" : "inner loaded");
    membersAtLoad = (mSprite != nullptr) + (mMenu != nullptr);
  }

  Sprite* mSprite = nullptr;
  LabelTTF* mTitle = nullptr;
  Menu* mMenu = nullptr;
  MenuItemImage* mOk = nullptr;
  Sprite* mWrongKind = nullptr;
  TestPanel* mInner = nullptr;
  // Borrowed, not retained: valid while the node tree is alive.
  Node* offeredWrongKind = nullptr;
  std::vector<std::string> declined;
  int loadedCount = 0;
  int membersAtLoad = 0;
  int okPressed = 0;

 private:
  template <typename T>
  bool bind(T*& member, Node* node) {
    // A node of another kind casts to null, so the member ends up null while the name still counts
    // as taken. The caller sees no difference between the two cases.
    safeAssign(member, dynamic_cast<T*>(node));
    return true;
  }
};

class TestPanelLoader : public LayerLoader {
 public:
  static TestPanelLoader* loader() {
    auto* l = new TestPanelLoader();
    l->autorelease();
    return l;
  }
  // Returning a TestPanel is all that sets this loader apart; the handling of properties and
  // children is inherited from LayerLoader.
  Node* createNode(Node*, LayoutReader*) override { return TestPanel::create(); }
};

class LayoutReaderTest : public LayoutTestBase {
 protected:
  // The name registered here is the one that layouts give under "class".
  NodeLoaderLibrary* library() {
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("TestPanel", TestPanelLoader::loader());
    return lib;
  }
  Node* read(const std::string& path) {
    RefPtr<LayoutReader> reader(new LayoutReader(library()));
    reader->release();  // the RefPtr keeps the only reference
    // The reader goes away when this returns, so the tests rely on the node tree not needing it
    // any more.
    return reader->readNodeGraphFromFile(path, nullptr, Size(640, 960));
  }
  // The default parent of 200 x 100 is the base for the share positions and sizes in the tests
  // below.
  Node* readText(const std::string& text, const Size& parent = Size(200, 100)) {
    RefPtr<LayoutReader> reader(new LayoutReader(library()));
    reader->release();
    return reader->readNodeGraphFromString(text, "inline.ccbi", nullptr, parent);
  }
};

TEST_F(LayoutReaderTest, CustomClassBindsMembersAndSelectorsThenLoadsOnce) {
  gEvents.clear();
  auto* panel = dynamic_cast<TestPanel*>(read("layout/panel.ccbi"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(errors().empty()) << errors().front();

  ASSERT_NE(panel->mSprite, nullptr);
  EXPECT_EQ(panel->mSprite->getTag(), 7);
  ASSERT_NE(panel->mTitle, nullptr);
  EXPECT_EQ(panel->mTitle->getString(), "Hello");
  EXPECT_EQ(panel->mTitle->getFitting().smallestFontSize, 16);
  EXPECT_EQ(panel->mTitle->getFitting().maxWidth, 200);
  ASSERT_NE(panel->mMenu, nullptr);
  ASSERT_NE(panel->mOk, nullptr);
  // A member is bound wherever it sits in the tree: mOk is found inside the menu, not directly
  // under the panel.
  EXPECT_EQ(panel->mOk->getParent(), panel->mMenu);

  // Members were bound before the hook ran; the nested panel loaded first and got its own.
  EXPECT_EQ(panel->loadedCount, 1);
  // Two means that both mSprite and mMenu were set by the time the hook ran.
  EXPECT_EQ(panel->membersAtLoad, 2);
  ASSERT_NE(panel->mInner, nullptr);
  EXPECT_EQ(panel->mInner->loadedCount, 1);
  ASSERT_NE(panel->mInner->mSprite, nullptr);
  // Both panels use the name mSprite, and each must get the node from its own layout.
  EXPECT_NE(panel->mInner->mSprite, panel->mSprite);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"inner loaded", "outer loaded"}));

  // The known selector is bound; the unknown one leaves its item without a callback.
  panel->mOk->activate();
  EXPECT_EQ(panel->okPressed, 1);
  auto* other = dynamic_cast<MenuItem*>(panel->mMenu->getChildByTag(2));
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->hasCallback());
  other->activate();
  EXPECT_EQ(panel->okPressed, 1);

  // Unlisted names are declined and ignored; a node of the wrong kind is handed over as is.
  EXPECT_EQ(panel->declined, std::vector<std::string>{"mNotListed"});
  ASSERT_NE(panel->offeredWrongKind, nullptr);
  EXPECT_NE(dynamic_cast<LayerColor*>(panel->offeredWrongKind), nullptr);
  EXPECT_EQ(panel->mWrongKind, nullptr);
}

// The reader's own three roles, for documents without a custom class.
struct OuterRoles : MemberAssigner, SelectorResolver, NodeLoadedListener {
  // Records the offer before answering, so refused names show up in the list as well. Just mKnown
  // is accepted.
  bool onAssignMember(Ref* target, const std::string& name, Node*) override {
    offered.emplace_back(target, name);
    return name == "mKnown";
  }
  MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& name) override {
    if (name != "go") return {};
    // Captures the target it was resolved for, so a press reveals which object the reader passed
    // in.
    return [this, target](Ref*) { pressedFor = target; };
  }
  void onNodeLoaded(Node* node, NodeLoader*) override { loaded.push_back(node); }
  std::vector<std::pair<Ref*, std::string>> offered;
  std::vector<Node*> loaded;
  Ref* pressedFor = nullptr;
};

// Nodes outside a custom class are offered to the reader's own roles with the owner as target,
// while children inside the TestPanel go to that panel.
TEST_F(LayoutReaderTest, WithoutACustomClassTheOwnerIsTheTarget) {
  OuterRoles roles;
  RefPtr<Node> owner(Node::create());
  // The three pointers are the same object in its roles of assigner, resolver and listener. It is
  // a plain local, declared before the reader so that it outlives it.
  RefPtr<LayoutReader> reader(new LayoutReader(library(), &roles, &roles, &roles));
  reader->release();
  Node* root = reader->readNodeGraphFromString(R"({"root": {"member": "mRoot", "children": [
      {"member": "mKnown"},
      {"kind": "Menu", "children": [{"kind": "MenuItemImage", "tag": 1, "selector": "go",
                                     "normal": "layout/button.png"}]},
      {"kind": "Layer", "class": "TestPanel", "customProperties": {"speed": 3},
       "children": [{"member": "mSprite"}]}
  ]}})",
                                               "inline.ccbi", owner.get(), Size(640, 960));
  ASSERT_NE(root, nullptr);
  // The panel took its own member; the rest went to the owner; the root is offered last.
  ASSERT_EQ(roles.offered.size(), 2u);
  EXPECT_EQ(roles.offered[0], std::make_pair(static_cast<Ref*>(owner.get()), std::string("mKnown")));
  EXPECT_EQ(roles.offered[1], std::make_pair(static_cast<Ref*>(owner.get()), std::string("mRoot")));
  // The outer listener hears of the root alone, not of the menu, its item or the panel.
  EXPECT_EQ(roles.loaded, std::vector<Node*>{root});
  auto* item = dynamic_cast<MenuItem*>(root->getChildren()[1]->getChildByTag(1));
  ASSERT_NE(item, nullptr);
  item->activate();
  EXPECT_EQ(roles.pressedFor, owner.get());
}

TEST_F(LayoutReaderTest, AppendsTheExtensionWhenMissing) {
  Node* node = read("layout/minimal");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getTag(), 3);
  EXPECT_TRUE(errors().empty());
}

TEST_F(LayoutReaderTest, BadFilesGiveNullAndOneLineNamingThem) {
  struct Case {
    const char* path;
    const char* inLog;
  };
  // The second path has no extension, yet the log must name the file with it, as that is the name
  // really looked for.
  for (const Case& c : {Case{"layout/nothing_here.ccbi", "layout/nothing_here.ccbi"},
                        Case{"layout/malformed", "layout/malformed.ccbi"}}) {
    // Cleared for each case, so the count of one belongs to this path and not to the one before.
    errors().clear();
    EXPECT_EQ(read(c.path), nullptr) << c.path;
    ASSERT_EQ(errors().size(), 1u) << c.path;
    EXPECT_NE(errors()[0].find(c.inLog), std::string::npos) << errors()[0];
  }
  // In order: an unknown kind, no root at all, a list at the top level, a child that is a number,
  // and children given as an object instead of a list. Each must give up the whole tree, not just
  // the bad node.
  for (const char* text : {R"({"root": {"kind": "Teapot"}})", R"({"version": 1})", R"([1, 2])",
                           R"({"root": {"children": [3]}})", R"({"root": {"children": {"kind": "Node"}}})"}) {
    errors().clear();
    EXPECT_EQ(readText(text), nullptr) << text;
    EXPECT_EQ(errors().size(), 1u) << text;
  }
}

TEST_F(LayoutReaderTest, PositionsAsSharesAndFromCorners) {
  Node* root = readText(R"({"root": {"size": [1, 1], "sizeUnit": "share", "children": [
      {"tag": 1, "position": [0.25, 0.5], "positionUnit": "share"},
      {"tag": 2, "position": [10, 20], "corner": "topRight"},
      {"tag": 3, "position": [0.1, 0.2], "positionUnit": "share", "corner": "topLeft"},
      {"tag": 4, "position": [5, -5], "corner": "center"},
      {"tag": 5, "size": [0.5, 0.5], "sizeUnit": "share", "children": [
        {"tag": 6, "position": [1, 1], "positionUnit": "share"}]},
      {"tag": 7, "position": "left", "scale": [2, 3], "rotation": 30, "visible": false}
  ]}})");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getContentSize(), Size(200, 100));
  auto pos = [&](int tag) { return root->getChildByTag(tag)->getPosition(); };
  EXPECT_EQ(pos(1), Vec2(50, 50));
  // Offsets from a corner point inwards: 200 - 10 and 100 - 20.
  EXPECT_EQ(pos(2), Vec2(190, 80));
  // Shares are turned into points first and then taken from the corner: 0.1 of 200 is 20 from the
  // left, and 0.2 of 100 is 20 down from the top, leaving 80.
  EXPECT_EQ(pos(3), Vec2(20, 80));
  // From the centre (100, 50) the offset keeps its signs: 100 + 5 and 50 - 5.
  EXPECT_EQ(pos(4), Vec2(105, 45));
  // Shares are measured against the direct parent: node 5 is half of 200 x 100, so its child at
  // (1, 1) lands on (100, 50), not (200, 100).
  EXPECT_EQ(root->getChildByTag(5)->getChildByTag(6)->getPosition(), Vec2(100, 50));
  // A value of the wrong shape is skipped with one line; the rest of the node still applies.
  Node* seven = root->getChildByTag(7);
  // The position was a word instead of a pair, so it stays at the default while scale and
  // visibility are still applied.
  EXPECT_EQ(seven->getPosition(), Vec2(0, 0));
  EXPECT_EQ(seven->getScaleY(), 3);
  EXPECT_FALSE(seven->isVisible());
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("position"), std::string::npos);
}

TEST_F(LayoutReaderTest, KindsTakeTheirOwnProperties) {
  Node* root = readText(R"({"root": {"size": [200, 100], "children": [
      {"kind": "ScrollView", "tag": 1, "size": [100, 100], "containerSize": [100, 400],
       "touchPriority": -128, "bounces": false, "children": [
         {"kind": "Node", "tag": 5, "position": [0.5, 1], "positionUnit": "share"}]},
      {"kind": "Menu", "tag": 2, "touchPriority": -130, "enabled": false},
      {"kind": "LayerColor", "tag": 3, "color": [10, 20, 30], "opacity": 120},
      {"kind": "MenuItemImage", "tag": 4, "normal": "layout/button.png", "enabled": false}
  ]}})");
  ASSERT_NE(root, nullptr);
  auto* view = dynamic_cast<ScrollView*>(root->getChildByTag(1));
  ASSERT_NE(view, nullptr);
  // The two sizes are separate: "size" is the visible window and "containerSize" the area that
  // scrolls beneath it, which is what getContentSize reports.
  EXPECT_EQ(view->getViewSize(), Size(100, 100));
  EXPECT_EQ(view->getContentSize(), Size(100, 400));
  EXPECT_EQ(view->getTouchPriority(), -128);
  EXPECT_FALSE(view->isBounceable());
  // Children of a scroll view in the layout are put into its container, so looking under the view
  // itself would miss them.
  Node* inner = view->getContainer()->getChildByTag(5);
  ASSERT_NE(inner, nullptr);  // level button -> content -> scroll view
  // Shares count against the container's 100 x 400, not the 100 x 100 view: 0.5 of 100 and all of
  // 400.
  EXPECT_EQ(inner->getPosition(), Vec2(50, 400));
  EXPECT_EQ(inner->getParent()->getParent(), view);

  auto* menu = dynamic_cast<Menu*>(root->getChildByTag(2));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getTouchPriority(), -130);
  EXPECT_FALSE(menu->isEnabled());
  Node* colour = root->getChildByTag(3);
  EXPECT_EQ(colour->getContentSize(), Size(200, 100));  // covers its parent unless sized
  EXPECT_EQ(colour->getOpacity(), 120);
  auto* item = dynamic_cast<MenuItemImage*>(root->getChildByTag(4));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getContentSize(), Size(40, 20));  // the normal picture's size
  EXPECT_FALSE(item->isEnabled());
  EXPECT_TRUE(errors().empty());
}

}  // namespace
