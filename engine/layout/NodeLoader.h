#pragma once

#include "engine/base/Ref.h"

namespace engine {

class LayoutProperties;
class LayoutReader;
class Node;

// Builds the nodes of one kind of a layout file: makes the node, then applies the file's
// properties. This base loader makes plain Nodes and applies the properties every node has
// (position, anchor, size, scale, rotation, visibility, tag, z, opacity, colour, name); each
// kind's loader derives from it and adds its own. A game panel's loader derives from a kind's
// loader and overrides only createNode() to call the panel's create().
class NodeLoader : public Ref {
 public:
  static NodeLoader* loader();  // autoreleased

  // Makes the node (autoreleased, not yet added to `parent`); null fails the whole file.
  virtual Node* createNode(Node* parent, LayoutReader* reader);
  // Applies the node's properties of the file. Overrides call the base first.
  virtual void applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader);
  // Where the node's children from the file are added; a scroll view adds them to its container.
  virtual Node* childParent(Node* node);

 protected:
  NodeLoader() = default;
};

}  // namespace engine
