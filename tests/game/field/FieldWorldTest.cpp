// The field's world: removals wait while Box2D or a body walk is busy, and chain links hold.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "Classes/field/ChainLink.h"
#include "Classes/field/FieldWorld.h"

namespace {

b2Body* addBall(b2World& w, float x, float y, b2BodyType type = b2_dynamicBody) {
  b2BodyDef bd;
  bd.type = type;
  bd.position.Set(x, y);
  b2Body* b = w.CreateBody(&bd);
  b2CircleShape c;
  c.m_radius = 0.25f;
  b->CreateFixture(&c, 1.0f);
  return b;
}

int bodyCount(b2World& w) {
  return w.GetBodyCount();
}

// Destroys the other body of every contact that begins: the classic way to crash Box2D.
class Destroyer : public b2ContactListener {
 public:
  explicit Destroyer(FieldWorld& w) : w_(w) {}
  void BeginContact(b2Contact* c) override {
    ++contacts;
    w_.destroyBodyWhenSafe(c->GetFixtureA()->GetBody());
    w_.destroyBodyWhenSafe(c->GetFixtureB()->GetBody());
  }
  int contacts = 0;

 private:
  FieldWorld& w_;
};

TEST(FieldWorld, RemovalsInsideAStepWaitForItsEnd) {
  FieldWorld fw;
  b2World& w = *fw.get();
  addBall(w, 0, 0, b2_staticBody);
  addBall(w, 0, 0.3f);  // overlapping: the first step reports a contact
  Destroyer d(fw);
  w.SetContactListener(&d);
  fw.step(1.0f / 60);
  w.SetContactListener(nullptr);
  EXPECT_GT(d.contacts, 0);
  EXPECT_EQ(bodyCount(w), 0);  // both went, once each, after the step
}

TEST(FieldWorld, RemovalsDuringAWalkWaitForTheWalkAndJointsAreForgotten) {
  FieldWorld fw;
  b2World& w = *fw.get();
  b2Body* a = addBall(w, 0, 0);
  b2Body* b = addBall(w, 1, 0);
  std::vector<b2Joint*> gone;
  fw.setJointGoodbye([&](b2Joint* j) { gone.push_back(j); });
  ChainLink link = ChainLink::create(w, a, b, [](b2Body* body) {
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.05f);
    body->CreateFixture(&box, 1.0f);
  });
  ASSERT_NE(link.linkBody(), nullptr);
  EXPECT_EQ(link.linkBody()->GetType(), b2_kinematicBody);
  EXPECT_EQ(link.linkBody()->GetPosition(), a->GetPosition());
  EXPECT_EQ(w.GetJointCount(), 2);
  {
    FieldWorld::WalkGuard guard(fw);
    for (b2Body* body = w.GetBodyList(); body; body = body->GetNext()) {
      if (body == b) fw.destroyBodyWhenSafe(body);
    }
    fw.destroyBodyWhenSafe(b);  // started twice, removed once
    EXPECT_EQ(bodyCount(w), 3);
  }
  EXPECT_EQ(bodyCount(w), 2);
  // The joint that held the removed ball went with it; the link forgets it and cleans the rest.
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0], link.second());
  link.forgetJoint(gone[0]);
  link.destroy(fw);
  EXPECT_EQ(w.GetJointCount(), 0);
  EXPECT_EQ(bodyCount(w), 1);
}

TEST(FieldWorld, ChainedBallsHoldStillWhileTheFieldFalls) {
  FieldWorld fw;
  b2World& w = *fw.get();
  b2Body* a = addBall(w, 0, 2);
  b2Body* b = addBall(w, 0.5f, 2);
  b2Body* loose = addBall(w, 3, 2);
  ChainLink::create(w, a, b, nullptr);
  for (int i = 0; i < 60; ++i) fw.step(1.0f / 60);
  EXPECT_NEAR(a->GetPosition().y, 2.0f, 0.05f);
  EXPECT_NEAR(b->GetPosition().y, 2.0f, 0.05f);
  EXPECT_LT(loose->GetPosition().y, 0.0f);
}

}  // namespace
