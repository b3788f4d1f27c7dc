#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"

namespace engine {

class MemberAssigner;
class Node;
class NodeLoadedListener;
class NodeLoader;
class NodeLoaderLibrary;

// Builds a node tree from a layout file (JSON; format in docs/layout-format.md) with the
// loaders of a library, and binds it to its owners.
//
// Binding target: every node's "member" and every menu item's "selector" belong to the nearest
// enclosing node made by a registered custom-class loader (a proper ancestor, so a custom node's
// own member goes to the panel around it); outside any custom-class node they belong to the
// owner passed to readNodeGraphFromFile. A member is offered to the target when the target is a
// MemberAssigner, then, if declined, to the reader's assigner; selectors likewise. Declined names
// are ignored. Nodes are handed over as built, of whatever kind the file says.
// Loaded hook: once a custom-class node's subtree is built and bound, the node's own
// onNodeLoaded is called (when it is a NodeLoadedListener); then the node is offered as a member.
// After the whole tree, the reader's own listener (if any) gets the root.
class LayoutReader : public Ref {
 public:
  // Holds a reference on the library; the three roles are not owned and may be null.
  explicit LayoutReader(NodeLoaderLibrary* library, MemberAssigner* memberAssigner = nullptr,
                        SelectorResolver* selectorResolver = nullptr,
                        NodeLoadedListener* loadedListener = nullptr);
  ~LayoutReader() override;

  // Appends ".ccbi" when the path lacks it, finds it through FileUtils and builds it with the
  // Director's window size as the root's parent size. Returns the root (autoreleased, no parent)
  // or null, with one log line naming the file, when it is missing, malformed or fails to build.
  Node* readNodeGraphFromFile(const std::string& path, Ref* owner = nullptr);
  Node* readNodeGraphFromFile(const std::string& path, Ref* owner, const Size& parentSize);
  // The same from text already read; `fileName` names it in log lines.
  Node* readNodeGraphFromString(const std::string& text, const std::string& fileName, Ref* owner,
                                const Size& parentSize);

  // For loaders while they apply properties: the handler of a menu item's selector, asked of
  // the current binding target (empty when nobody resolves it).
  MenuHandler resolveMenuItemSelector(const std::string& selectorName);
  // The file being read, for log lines.
  const std::string& fileName() const { return fileName_; }
  // For loaders: a file the layout names (a picture, a sheet) that could not be used. The tree
  // still builds without it; the first one noted during the last read is kept, "" when none.
  void noteUnusableFile(const std::string& file) {
    if (unusableFile_.empty()) unusableFile_ = file;
  }
  const std::string& firstUnusableFile() const { return unusableFile_; }
  Ref* getOwner() const { return owner_; }
  NodeLoaderLibrary* getLibrary() const { return library_; }

 private:
  Node* buildNode(const nlohmann::json& nodeJson, Node* parent, const Size& parentSize, Ref* target,
                  NodeLoader** usedLoader);
  // Records why the file failed to build; returns null for the caller to pass up.
  Node* fail(const std::string& message);
  bool assignMember(Ref* target, const std::string& name, Node* node);
  void assignCustomProperties(Node* node, const nlohmann::json& properties);

  NodeLoaderLibrary* library_ = nullptr;
  MemberAssigner* memberAssigner_;
  SelectorResolver* selectorResolver_;
  NodeLoadedListener* loadedListener_;
  Ref* owner_ = nullptr;
  Ref* currentTarget_ = nullptr;
  std::string fileName_;
  std::string error_;
  std::string unusableFile_;
};

}  // namespace engine
