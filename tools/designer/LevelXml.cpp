#include "tools/designer/LevelXml.h"

#include <map>
#include <sstream>

namespace designer {

namespace {

int count(const LevelDraft& level, int type) {
  int n = 0;
  for (const Placed& p : level.placed) n += p.type == type;
  return n;
}

std::string plural(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string firstName(Mechanic m) {
  switch (m) {
    case Mechanic::Ice1:
      return "nailed ice";
    case Mechanic::Ice2:
      return "two-layer ice";
    case Mechanic::IceLoose:
      return "loose ice";
    case Mechanic::Eggs:
      return "dragon eggs";
    case Mechanic::Nets:
      return "netted balls";
    case Mechanic::Rocks:
      return "rocks";
    case Mechanic::LovelyPet:
      return "the lovely pet";
    case Mechanic::EvilPet:
      return "the evil pet";
    case Mechanic::BlackHole:
      return "a black hole";
    case Mechanic::Goods:
      return "goods";
  }
  return "";
}

}  // namespace

std::string describe(const LevelDraft& level) {
  std::vector<std::string> parts;
  if (level.goods()) {
    std::vector<std::string> kinds;
    if (level.mascot) kinds.push_back(plural(level.mascot, "mascot", "mascots"));
    if (level.gem) kinds.push_back(plural(level.gem, "gem", "gems"));
    if (level.plant) kinds.push_back(plural(level.plant, "plant", "plants"));
    std::string goods = "bring down ";
    for (std::size_t i = 0; i < kinds.size(); ++i)
      goods += (i ? (i + 1 == kinds.size() ? " and " : ", ") : "") + kinds[i];
    goods += level.goodsRate == 0   ? " (more every few crushes)"
             : level.goodsRate == 1 ? " (the next after each one collected)"
                                    : " (dropped once, at the start)";
    parts.push_back(goods);
  } else if (level.mode == "classic times") {
    parts.push_back("score against the clock");
  } else {
    parts.push_back("score in the moves");
  }
  const std::pair<int, const char*> kinds[] = {
      {200, "nailed ice"},   {201, "two-layer nailed ice"}, {202, "two-layer loose ice"},
      {300, "dragon eggs"},  {301, "netted balls"},         {302, "rocks"},
      {600, "a lovely pet"}, {601, "an evil pet"},          {602, "black holes"}};
  for (const auto& [type, name] : kinds) {
    const int n = count(level, type);
    if (n == 0) continue;
    if (type == 600 || type == 601) {
      parts.push_back(name);
    } else if (type == 602 && n == 1) {
      parts.push_back("a black hole");
    } else {
      std::string kind = name;
      if (n == 1 && kind.back() == 's') kind.pop_back();  // "1 rock", "1 dragon egg"
      parts.push_back(std::to_string(n) + " " + kind);
    }
  }
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i)
    out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  out += "; " + std::to_string(level.colours.size()) + " colours";
  if (!level.firstSeen.empty()) {
    out += "; first level with ";
    for (std::size_t i = 0; i < level.firstSeen.size(); ++i)
      out += (i ? " and " : "") + firstName(level.firstSeen[i]);
  } else if (level.fresh) {
    out += "; a new mix";
  }
  return out;
}

std::string levelsXml(const std::vector<LevelDraft>& levels) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!-- Starveil levels, written by tools/designer from tools/designer/plan.txt: do not edit by "
         "hand.\n"
         "     One group per star sign. Positions are container points (x 0..640 from the left,\n"
         "     y 0..800 from the floor); drop range and height come from the container's measured room. -->\n"
         "<levels>\n";
  std::string group;
  for (const LevelDraft& l : levels) {
    if (l.sign != group) {
      if (!group.empty()) out << "  </group>\n";
      group = l.sign;
      out << "  <group levelName=\"" << group << "\">\n";
    }
    out << "    <!-- " << l.num << ": " << describe(l) << ". -->\n";
    out << "    <level>\n";
    out << "      <levelNum>" << l.num << "</levelNum>\n";
    out << "      <levelMode>" << l.mode << "</levelMode>\n";
    out << "      <ballsColorType>";
    for (int c : l.colours) out << "<color>" << c << "</color>";
    out << "</ballsColorType>\n";
    out << "      <ballsCount>" << l.balls << "</ballsCount>\n";
    out << "      <levelMap>" << l.map << "</levelMap>\n";
    if (l.goods()) {
      out << "      <goods mascot=\"" << l.mascot << "\" gem=\"" << l.gem << "\" plant=\"" << l.plant
          << "\"/>\n";
      out << "      <goodsRate>" << l.goodsRate << "</goodsRate>\n";
    }
    out << "      <dropRange minValue=\"" << l.dropMin << "\" maxValue=\"" << l.dropMax << "\"/>\n";
    out << "      <dropHeight>" << l.dropHeight << "</dropHeight>\n";
    out << "      <scoreTargets>" << l.scoreTarget << "</scoreTargets>\n";
    if (l.mode == "classic times") {
      out << "      <limitTimes>" << l.limitTimes << "</limitTimes>\n";
    } else {
      out << "      <limitChains>" << l.limitChains << "</limitChains>\n";
    }
    if (!l.placed.empty()) {
      out << "      <balls>\n";
      for (const Placed& p : l.placed) {
        out << "        <ball x=\"" << p.x << "\" y=\"" << p.y << "\" ballType=\"" << p.type
            << "\" colorType=\"";
        if (p.colour >= 0) out << p.colour;
        out << "\"/>\n";
      }
      out << "      </balls>\n";
    }
    out << "    </level>\n";
  }
  if (!group.empty()) out << "  </group>\n";
  out << "</levels>\n";
  return out.str();
}

}  // namespace designer
