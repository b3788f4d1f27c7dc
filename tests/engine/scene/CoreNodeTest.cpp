/*
 * Exercises a node tree: child order and drawing, coordinate conversion, running and pausing,
 * removal from inside callbacks, and opacity. Tests build autoreleased nodes, attach them to a
 * plain parent or a running scene, drive them with visit or tick, then compare the outcome. Two
 * helper node classes report through pointers to the test's own locals, so those locals must
 * outlive the nodes. Tests that count destructions clear the autorelease pool after attaching,
 * which leaves the scene as the owner whose removal call ends the node's life.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/scene/LayerColor.h"

namespace engine::test {
namespace {

class CoreNodeTest : public CoreTest {};

// Records the order in which nodes draw and counts its own destruction.
class ProbeNode : public Node {
 public:
  // The node is autoreleased, so a caller that wants it to outlive a pool clear must attach or
  // retain it. Both pointers are borrowed, and either may be null to switch off that kind of
  // recording.
  static ProbeNode* create(std::string name, std::vector<std::string>* log, int* deaths = nullptr) {
    auto* n = new ProbeNode();
    n->init();
    n->setName(std::move(name));
    n->log_ = log;
    n->deaths_ = deaths;
    n->autorelease();
    return n;
  }
  ~ProbeNode() override {
    if (deaths_) ++*deaths_;
  }
  // Reads the name at draw time, so a later rename shows up in the log. Plain nodes have no such
  // override and leave no entry.
  void draw(Backend&, const AffineTransform&) override {
    if (log_) log_->push_back(getName());
  }

 private:
  std::vector<std::string>* log_ = nullptr;
  int* deaths_ = nullptr;
};

// Follows the parent's own child order, so comparing the result checks sorting without drawing
// anything.
std::vector<std::string> names(const Node* parent) {
  std::vector<std::string> out;
  for (const Node* c : parent->getChildren()) out.push_back(c->getName());
  return out;
}

TEST_F(CoreNodeTest, ChildrenSortByZThenArrivalAndReorderMovesToBackOfItsZ) {
  Node* parent = Node::create();
  std::vector<std::string> log;
  parent->addChild(ProbeNode::create("a", &log), 0);
  parent->addChild(ProbeNode::create("b", &log), -1);
  parent->addChild(ProbeNode::create("c", &log), 0);
  parent->addChild(ProbeNode::create("d", &log), 1);
  EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "a", "c", "d"}));

  // Reordering to the same z counts as arriving again.
  parent->getChildren()[1]->setZOrder(0);
  // Before the call the order was b, a, c, d, so index 1 is "a". It goes behind "c", which shares
  // z 0, but stays ahead of "d" at z 1.
  EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "c", "a", "d"}));

  // visit: negative z, then the parent itself, then the rest; an invisible subtree is skipped.
  ProbeNode* root = ProbeNode::create("root", &log);
  root->addChild(parent);
  parent->setName("parent");
  ProbeNode* below = ProbeNode::create("below", &log);
  root->addChild(below, -5);
  // Index 3 is still "d", because the reorder above only swapped "a" and "c".
  parent->getChildren()[3]->setVisible(false);  // "d"
  CoreFakeBackend backend(Size(640, 960));
  root->visit(backend, AffineTransform::identity());
  // "below" has z -5 and draws ahead of root; parent has z 0 and follows it. Parent is a plain
  // node, so its own turn between "b" (z -1) and "c" leaves no trace in the log.
  EXPECT_EQ(log, (std::vector<std::string>{"below", "root", "b", "c", "a"}));
}

TEST_F(CoreNodeTest, TransformsThroughRotatedScaledParents) {
  Node* grand = Node::create();
  grand->setPosition(100, 50);
  grand->setRotation(90);  // clockwise: +x turns to -y
  grand->setScale(2);
  Node* parent = Node::create();
  parent->setPosition(10, 0);
  parent->setScaleX(0.5f);
  grand->addChild(parent);
  Node* child = Node::create();
  child->setContentSize(Size(20, 10));
  child->setAnchorPoint(Vec2(0.5f, 0.5f));
  child->setPosition(4, 6);
  parent->addChild(child);

  // child's anchor (10, 5) -> parent (4, 6) -> grand (12, 6) -> world: rotate, scale, move.
  Vec2 w = child->convertToWorldSpace(Vec2(10, 5));
  // Parent halves x and adds 10: (4, 6) becomes (2 + 10, 6) = (12, 6). Grand doubles that to (24,
  // 12), the clockwise quarter turn maps (x, y) to (y, -x), giving (12, -24), and adding (100, 50)
  // yields (112, 26).
  EXPECT_NEAR(w.x, 100 + 12, 1e-3);
  EXPECT_NEAR(w.y, 50 - 24, 1e-3);
  Vec2 back = child->convertToNodeSpace(w);
  EXPECT_NEAR(back.x, 10, 1e-3);
  EXPECT_NEAR(back.y, 5, 1e-3);
  // The AR variant measures from the anchor rather than the lower-left corner, so the anchor's own
  // world point comes back as zero.
  Vec2 ar = child->convertToNodeSpaceAR(w);
  EXPECT_NEAR(ar.x, 0, 1e-3);
  EXPECT_NEAR(ar.y, 0, 1e-3);

  // The box is in the parent's space, so the transforms of parent and grand play no part. Half of
  // 20 by 10 is taken off the position: (4 - 10, 6 - 5) = (-6, 1).
  Rect box = child->boundingBox();
  EXPECT_NEAR(box.origin.x, -6, 1e-3);
  EXPECT_NEAR(box.origin.y, 1, 1e-3);
  EXPECT_NEAR(box.size.width, 20, 1e-3);
  // A quarter turn about the anchor at (4, 6) swaps the sides to 10 by 20, so the origin becomes
  // (4 - 5, 6 - 10) = (-1, -4).
  child->setRotation(90);
  box = child->boundingBox();
  EXPECT_NEAR(box.origin.x, -1, 1e-3);
  EXPECT_NEAR(box.origin.y, -4, 1e-3);
  EXPECT_NEAR(box.size.width, 10, 1e-3);
  EXPECT_NEAR(box.size.height, 20, 1e-3);

  // Ignoring the anchor puts the origin at the position; turning still pivots on the anchor.
  child->setRotation(0);
  // Rotation went back to 0 first, so the box corner coincides with the position and the anchor
  // offset is the sole difference from the first box.
  child->ignoreAnchorPointForPosition(true);
  box = child->boundingBox();
  EXPECT_NEAR(box.origin.x, 4, 1e-3);
  EXPECT_NEAR(box.origin.y, 6, 1e-3);
}

TEST_F(CoreNodeTest, OnlyRunningNodesTickAndExitPausesUntilEnter) {
  Scene* scene = runScene();
  Node* node = Node::create();
  int calls = 0;
  node->schedule([&](float) { ++calls; }, "count");
  // Moves 10 units in one second, so each quarter-second tick that counts adds 2.5 to x.
  node->runAction(MoveBy::create(1, Vec2(10, 0)));
  tick(0.25f);
  EXPECT_EQ(calls, 0);  // not in the scene yet
  EXPECT_EQ(node->getPositionX(), 0);

  scene->addChild(node);
  EXPECT_TRUE(node->isRunning());
  tick(0.25f);
  EXPECT_EQ(calls, 1);
  // A value of 5 here would mean the tick spent outside the scene had been counted as well.
  EXPECT_NEAR(node->getPositionX(), 2.5f, 1e-4);

  // Called directly, so the node stays a child of the scene. This separates pausing from removal,
  // which would also drop the action and the timer.
  node->onExit();
  tick(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(node->getPositionX(), 2.5f, 1e-4);
  node->onEnter();
  tick(0.25f);
  EXPECT_EQ(calls, 2);
  // Two counted ticks of 2.5 each; the paused one is neither lost from the action nor caught up
  // later.
  EXPECT_NEAR(node->getPositionX(), 5, 1e-4);

  // Removal with cleanup stops both for good.
  Node* kept = node;
  // Holds a reference of the test's own, since the checks after removeChild still read the node.
  kept->retain();
  scene->removeChild(kept);
  EXPECT_FALSE(kept->isRunning());
  EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(kept->isScheduled("count"));
  kept->release();
}

TEST_F(CoreNodeTest, NodeRemovedInsideItsOwnActionOrCallbackStaysValidUntilItReturns) {
  Scene* scene = runScene();
  int deaths = 0;
  bool ranAfterRemoval = false;

  ProbeNode* byAction = ProbeNode::create("a", nullptr, &deaths);
  scene->addChild(byAction);
  // This callback gets the node as its argument and goes on using it after removal, so something
  // other than the scene has to keep the node alive until the callback returns.
  byAction->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                          n->removeFromParent();
                                          n->setPosition(1, 1);  // still alive here
                                        }),
                                        CallFunc::create([&] { ranAfterRemoval = true; })}));
  ProbeNode* bySelf = ProbeNode::create("b", nullptr, &deaths);
  scene->addChild(bySelf);
  bySelf->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create()}));
  ProbeNode* bySchedule = ProbeNode::create("c", nullptr, &deaths);
  scene->addChild(bySchedule);
  bySchedule->schedule(
      [bySchedule](float) {
        bySchedule->removeFromParent();
        bySchedule->setPosition(2, 2);
        // Removal has already cleaned up this timer, so this also checks that unscheduling a key
        // from within its own call, after that cleanup, does no harm.
        bySchedule->unschedule("bye");
      },
      "bye", 0.1f);
  // Drops the references left by create, so that the scene owns the three nodes and removal can
  // destroy them.
  AutoreleasePool::instance().clear();

  // Longer than the 0.1 s waits, so all three removals happen within this one tick.
  tick(0.2f);
  AutoreleasePool::instance().clear();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_EQ(deaths, 3);
  EXPECT_FALSE(ranAfterRemoval);  // cleanup stopped the rest of the sequence
}

// Its exit callback removes it again (itself, or all of its parent's children): the outer
// removal must not release it a second time.
class SelfRemovingOnExit : public Node {
 public:
  // clearParent picks which second removal the exit callback makes. deaths must not be null,
  // because the destructor increments through it unconditionally.
  static SelfRemovingOnExit* create(bool clearParent, int* deaths) {
    auto* n = new SelfRemovingOnExit();
    n->init();
    n->clearParent_ = clearParent;
    n->deaths_ = deaths;
    n->autorelease();
    return n;
  }
  ~SelfRemovingOnExit() override { ++*deaths_; }
  void onExit() override {
    Node::onExit();
    // Read after the base exit has run. A node with no parent has nothing to be removed from, so
    // the callback stops there.
    Node* parent = getParent();
    if (!parent) return;
    if (clearParent_) {
      // Runs while the outer removeChild is still working on this node, so the parent's child list
      // is emptied underneath that call.
      parent->removeAllChildren();
    } else {
      removeFromParent();
    }
  }

 private:
  bool clearParent_ = false;
  int* deaths_ = nullptr;
};

TEST_F(CoreNodeTest, NodeRemovedAgainFromItsOwnExitIsReleasedOnce) {
  for (bool clearParent : {false, true}) {
    SCOPED_TRACE(clearParent ? "parent cleared" : "removes itself");
    Scene* scene = runScene();
    int deaths = 0;
    Node* sibling = Node::create();
    scene->addChild(sibling);
    scene->addChild(SelfRemovingOnExit::create(clearParent, &deaths));
    AutoreleasePool::instance().clear();
    // Both children have the same z, so the later arrival, the self-removing node, is at the back.
    scene->removeChild(scene->getChildren().back());
    EXPECT_EQ(deaths, 1);
    // The sibling survives when the node removes just itself, and goes too when the parent is
    // cleared.
    EXPECT_EQ(scene->getChildrenCount(), clearParent ? 0u : 1u);
    // Resets the Director so that the second pass starts its own scene from the same state as the
    // first.
    Director::getInstance()->reset();
  }
}

TEST_F(CoreNodeTest, OpacityCascadesExceptFromColourLayers) {
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* grandChild = Node::create();
  parent->addChild(child);
  child->addChild(grandChild);
  parent->setOpacity(128);
  child->setOpacity(128);
  grandChild->setOpacity(128);
  // Opacities multiply on a 0 to 255 scale: 128 * 128 / 255 is about 64, and 64 * 128 / 255 is
  // about 32.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(grandChild->getDisplayedOpacity(), 32);

  LayerColor* backdrop = LayerColor::create(Color4B(0, 0, 0, 125));
  EXPECT_EQ(backdrop->getOpacity(), 125);
  Node* panel = Node::create();
  backdrop->addChild(panel);
  // Were the layer's 125 passed down, the panel would show 125 instead of its own full opacity.
  EXPECT_EQ(panel->getDisplayedOpacity(), 255);

  CoreFakeBackend backend(Size(640, 960));
  backdrop->visit(backend, AffineTransform::identity());
  // The single draw call comes from the backdrop, as the panel is a plain node with nothing to
  // draw.
  EXPECT_EQ(backend.drawCalls, 1);
}

}  // namespace
}  // namespace engine::test
