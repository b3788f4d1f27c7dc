#pragma once

namespace engine {

class Node;
class NodeLoader;

// The owner role called once a custom-class node's whole subtree is built and its members bound.
class NodeLoadedListener {
 public:
  virtual ~NodeLoadedListener() = default;
  virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace engine
