#pragma once

#include <string>

namespace engine {

class Node;
class Ref;
class Value;

// The owner role that takes named nodes of a layout file into its members. The reader offers
// every node that carries a "member" name to the node's binding target (see LayoutReader).
class MemberAssigner {
 public:
  virtual ~MemberAssigner() = default;
  // Answers true when the name was taken; the node is passed as built, of whatever kind it is,
  // so converting it to the expected kind is the assigner's job. False leaves it unbound.
  virtual bool onAssignMember(Ref* target, const std::string& memberName, Node* node) = 0;
  // A custom property of a custom-class node; false when it is not consumed.
  virtual bool onAssignCustomProperty(Ref* target, const std::string& name, const Value& value) {
    (void)target;
    (void)name;
    (void)value;
    return false;
  }
};

}  // namespace engine
