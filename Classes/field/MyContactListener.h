#pragma once

#include <box2d/box2d.h>

#include <utility>
#include <vector>

namespace engine {
class Node;
}

// Keeps the contacts of the field's world that touch right now, in the order they began, so the
// field can see what lies on the floor after each step. Box2D ends a body's contacts when the
// body is destroyed, so no record outlives its fixtures; the field reads the list outside the
// step only.
class MyContactListener : public b2ContactListener {
 public:
  using Record = std::pair<b2Fixture*, b2Fixture*>;

  void BeginContact(b2Contact* contact) override;
  // Drops the first equal record and keeps the order of the rest.
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact*, const b2Manifold*) override {}
  void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

  const std::vector<Record>& records() const { return records_; }
  // Forgets every record (the world they came from is going away).
  void clear() { records_.clear(); }

  // The nodes touching a node with this tag, each once, in record order. Bodies without a node
  // (link bodies, removed balls) are passed over.
  std::vector<engine::Node*> nodesTouching(int tag) const;

 private:
  std::vector<Record> records_;
};
