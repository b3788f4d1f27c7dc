#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class LabelTTF;
class Layer;
class Menu;
class MenuItemImage;
class ScrollView;
class Sprite;
}  // namespace engine

// Binds the nodes a layout file offers to a panel's members. A member holds one reference on its
// node; binding converts the node to the member's kind (a wrong kind binds null and logs the
// panel's file, the binding function and the line, so the layout can be mended), takes a
// reference on the new node and gives back the old one. The panel releases its members when it
// is destroyed.

// Where a binding happens, for the log line of a wrong kind.
struct BindingSite {
  const char* file;  // __FILE__ of the panel
  const char* function;
  int line;
};

// The kind a member expects, as the panel table names it.
template <typename T>
struct MemberKind {
  static constexpr const char* name = "node";
};
template <>
struct MemberKind<engine::Menu> {
  static constexpr const char* name = "menu";
};
template <>
struct MemberKind<engine::LabelTTF> {
  static constexpr const char* name = "label";
};
template <>
struct MemberKind<engine::Sprite> {
  static constexpr const char* name = "sprite";
};
template <>
struct MemberKind<engine::MenuItemImage> {
  static constexpr const char* name = "item";
};
template <>
struct MemberKind<engine::ScrollView> {
  static constexpr const char* name = "scroll";
};
template <>
struct MemberKind<engine::Layer> {
  static constexpr const char* name = "layer";
};

// "/work/x/Classes/GameOverDialog.cpp" -> "Classes/GameOverDialog": the panel's source file as
// maintainers look for it.
inline std::string panelSourceName(const char* file) {
  std::string path = file ? file : "";
  const std::size_t classes = path.rfind("Classes/");
  const std::size_t slash = path.rfind('/');
  std::string name = classes != std::string::npos ? path.substr(classes)
                     : slash != std::string::npos ? path.substr(slash + 1)
                                                  : path;
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > name.rfind('/') + 1) name.erase(dot);
  return name;
}

// Binds `node` (or null) to `member` as a T. Always answers true: the name was the panel's.
template <typename T>
bool bindMember(T*& member, engine::Node* node, const char* memberName, const BindingSite& site) {
  T* converted = dynamic_cast<T*>(node);
  if (!converted) {
    engine::logError(panelSourceName(site.file) + " " + site.function + " line " + std::to_string(site.line) +
                     ": member " + memberName + " is " + (node ? "not a " : "missing, expected a ") +
                     MemberKind<T>::name + "; left empty");
  }
  engine::safeAssign(member, converted);
  return true;
}

// Inside a panel's onAssignMember(target, memberName, node): binds the member of that name.
#define PANEL_BIND_MEMBER(NAME, MEMBER) \
  if (memberName == (NAME))             \
  return bindMember((MEMBER), node, (NAME), BindingSite{__FILE__, __func__, __LINE__})
