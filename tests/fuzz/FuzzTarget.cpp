#include "fuzz/FuzzTarget.h"

#include <map>

namespace fuzz {

namespace {
// Built on first use: targets register from static initialisers in any order.
std::map<std::string, Entry>& registry() {
  static std::map<std::string, Entry> targets;
  return targets;
}
}  // namespace

bool registerTarget(const char* name, Entry entry) {
  registry()[name] = entry;
  return true;
}

Entry findTarget(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

Entry soleTarget() {
  return registry().size() == 1 ? registry().begin()->second : nullptr;
}

}  // namespace fuzz
