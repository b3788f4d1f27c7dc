/*
 * Keeps a flat list of touching fixture pairs: a begin appends one, an end erases one equal pair,
 * and the query turns fixtures into nodes through their bodies' user data.
 */
#include "Classes/field/MyContactListener.h"

#include <algorithm>

#include "engine/scene/Node.h"

using engine::Node;

namespace {
Node* nodeOf(b2Fixture* fixture) {
  return reinterpret_cast<Node*>(fixture->GetBody()->GetUserData().pointer);
}
}  // namespace

void MyContactListener::BeginContact(b2Contact* contact) {
  records_.emplace_back(contact->GetFixtureA(), contact->GetFixtureB());
}

void MyContactListener::EndContact(b2Contact* contact) {
  const Record gone(contact->GetFixtureA(), contact->GetFixtureB());
  auto it = std::find(records_.begin(), records_.end(), gone);
  // After clear() an end can still arrive for a pair that is no longer listed, and erasing end()
  // would be undefined.
  if (it != records_.end()) records_.erase(it);
}

std::vector<Node*> MyContactListener::nodesTouching(int tag) const {
  std::vector<Node*> found;
  for (const Record& r : records_) {
    Node* a = nodeOf(r.first);
    Node* b = nodeOf(r.second);
    if (!a || !b) continue;
    // When both nodes carry the tag, only b is reported.
    Node* other = a->getTag() == tag ? b : (b->getTag() == tag ? a : nullptr);
    if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
  }
  return found;
}
