/*
 * Turns JSON layout text into a node tree by recursion. The file variants only locate and read the
 * text; readNodeGraphFromString resets the per-read fields, parses, and hands "root" to buildNode,
 * which picks a loader, creates and fills the node, builds its children, then binds it by name. A
 * failed build stores its reason in error_ and travels up as null, so the top logs it once.
 * Loaders call back while they apply properties, and currentTarget_ tells resolveMenuItemSelector
 * whom to ask at that moment.
 */
#include "engine/layout/LayoutReader.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

const char kExtension[] = ".ccbi";

// The length test comes first because the subtraction would wrap on a shorter string: ".ccb" (4)
// stops there, while "a.ccbi" (6) is compared from index 1.
bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The integer test must precede is_number(), which also holds for integers: 3 becomes an int and
// 3.0 a double. Null, lists and objects give a default Value.
Value toValue(const nlohmann::json& j) {
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number_integer()) return Value(j.get<int>());
  if (j.is_number()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  return Value();
}

}  // namespace

LayoutReader::LayoutReader(NodeLoaderLibrary* library, MemberAssigner* memberAssigner,
                           SelectorResolver* selectorResolver, NodeLoadedListener* loadedListener)
    : memberAssigner_(memberAssigner), selectorResolver_(selectorResolver), loadedListener_(loadedListener) {
  safeAssign(library_, library);
}

LayoutReader::~LayoutReader() {
  safeRelease(library_);
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner) {
  return readNodeGraphFromFile(path, owner, Director::getInstance()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner, const Size& parentSize) {
  const std::string name = endsWith(path, kExtension) ? path : path + kExtension;
  FileUtils* files = FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(name);
  if (full.empty()) {
    logError("layout " + name + ": file not found");
    return nullptr;
  }
  const std::string text = files->getStringFromFile(full);
  if (text.empty()) {
    logError("layout " + name + ": file is empty or unreadable");
    return nullptr;
  }
  return readNodeGraphFromString(text, name, owner, parentSize);
}

Node* LayoutReader::readNodeGraphFromString(const std::string& text, const std::string& fileName, Ref* owner,
                                            const Size& parentSize) {
  fileName_ = fileName;
  unusableFile_.clear();
  owner_ = owner;
  currentTarget_ = owner;
  if (!library_) {
    logError("layout " + fileName + ": no loader library");
    return nullptr;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    logError("layout " + fileName + ": not valid JSON (" + e.what() + ")");
    return nullptr;
  }
  auto root = doc.is_object() ? doc.find("root") : doc.end();
  if (!doc.is_object() || root == doc.end()) {
    logError("layout " + fileName + ": no \"root\" node");
    return nullptr;
  }
  Node* node = nullptr;
  NodeLoader* loader = nullptr;
  error_.clear();
  node = buildNode(*root, nullptr, parentSize, owner, &loader);
  if (!node) {
    logError("layout " + fileName + ": " + error_);
    return nullptr;
  }
  if (loadedListener_) loadedListener_->onNodeLoaded(node, loader);
  return node;
}

Node* LayoutReader::buildNode(const nlohmann::json& nodeJson, Node* parent, const Size& parentSize,
                              Ref* target, NodeLoader** usedLoader) {
  if (!nodeJson.is_object()) return fail("a node is not an object");
  LayoutProperties props(nodeJson, parentSize, fileName_);
  const std::string kind = props.getString("kind", "Node");
  const std::string className = props.getString("class");

  NodeLoader* loader = className.empty() ? nullptr : library_->getNodeLoader(className);
  const bool custom = loader != nullptr;
  if (!className.empty() && !custom) {
    props.warn("class " + className + " has no registered loader; built as " + kind);
  }
  // An unregistered class falls back to its kind but does not count as custom: its
  // customProperties are skipped and its children keep binding to the outer target.
  if (!loader) loader = library_->getNodeLoader(kind);
  if (!loader) return fail("unknown node kind " + kind);

  Node* node = loader->createNode(parent, this);
  if (!node) return fail("the loader of " + (custom ? className : kind) + " made no node");
  RefPtr<Node> keep(node);  // the autoreleased node must outlive any owner that drops it

  // Selectors of this node belong to its target; those inside a custom node belong to it.
  Ref* savedTarget = currentTarget_;
  // applyProperties gets no target argument, so resolveMenuItemSelector reads it from this field
  // while the loader runs.
  currentTarget_ = target;
  loader->applyProperties(node, props, this);
  currentTarget_ = savedTarget;

  // Runs after the ordinary properties and before the children are built, so no member from this
  // subtree has been offered to the node yet.
  if (custom) {
    auto cp = nodeJson.find("customProperties");
    if (cp != nodeJson.end()) assignCustomProperties(node, *cp);
  }

  auto children = nodeJson.find("children");
  if (children != nodeJson.end()) {
    if (!children->is_array()) return fail("'children' of " + props.nodeLabel() + " is not a list");
    Node* into = loader->childParent(node);
    Ref* childTarget = custom ? node : target;
    for (const nlohmann::json& childSpec : *children) {
      // A child is complete, with its own subtree built and its member offered, before it is
      // added. Its shares refer to the content size `into` has by now, which is why this node's
      // properties are applied before its children are built.
      Node* child = buildNode(childSpec, into, into->getContentSize(), childTarget, nullptr);
      if (!child) return nullptr;
      into->addChild(child, child->getZOrder(), child->getTag());
    }
  }

  // Children recurse first, so hooks run inside out: with custom B inside custom A, B's hook runs,
  // B is offered to A, then A's hook runs and A is offered to its own target.
  if (custom) {
    if (auto* listener = dynamic_cast<NodeLoadedListener*>(node)) listener->onNodeLoaded(node, loader);
  }
  const std::string member = props.getString("member");
  if (!member.empty()) assignMember(target, member, node);
  if (usedLoader) *usedLoader = loader;
  return node;
}

Node* LayoutReader::fail(const std::string& message) {
  error_ = message;
  return nullptr;
}

// A null target is allowed: the cast then gives null and only the reader's assigner is asked.
bool LayoutReader::assignMember(Ref* target, const std::string& name, Node* node) {
  if (auto* assigner = dynamic_cast<MemberAssigner*>(target)) {
    if (assigner->onAssignMember(target, name, node)) return true;
  }
  return memberAssigner_ && memberAssigner_->onAssignMember(target, name, node);
}

// The node itself is asked first and is also the target handed to both assigners, unlike members,
// which go to the enclosing target. Anything but an object is skipped silently.
void LayoutReader::assignCustomProperties(Node* node, const nlohmann::json& properties) {
  if (!properties.is_object()) return;
  for (auto it = properties.begin(); it != properties.end(); ++it) {
    const Value value = toValue(it.value());
    auto* own = dynamic_cast<MemberAssigner*>(node);
    if (own && own->onAssignCustomProperty(node, it.key(), value)) continue;
    if (memberAssigner_) memberAssigner_->onAssignCustomProperty(node, it.key(), value);
  }
}

// An empty handler from the target counts as declined, so the reader's resolver is tried next.
MenuHandler LayoutReader::resolveMenuItemSelector(const std::string& selectorName) {
  if (auto* resolver = dynamic_cast<SelectorResolver*>(currentTarget_)) {
    MenuHandler handler = resolver->onResolveMenuItemSelector(currentTarget_, selectorName);
    if (handler) return handler;
  }
  if (selectorResolver_) return selectorResolver_->onResolveMenuItemSelector(currentTarget_, selectorName);
  return {};
}

}  // namespace engine
