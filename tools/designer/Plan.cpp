/*
 * Parses the plan text into a Plan, and works out from it the win rate each level is meant to
 * have. readPlan walks the text line by line: settings before the first sign apply to the whole
 * plan, and a "sign" line opens the sign that later keys fill. Checks that need a complete sign
 * wait until all lines are read. plannedRate and plannedRates then rely on the sign's level range,
 * hard list and fresh map. Mechanic names go through one table for both reading and printing.
 */
#include "tools/designer/Plan.h"

#include <algorithm>
#include <sstream>

namespace designer {

namespace {

// Searched from either side, so the order is free. A mechanic without a row could not be named in
// a plan and would print as "?".
const std::pair<Mechanic, const char*> kNames[] = {
    {Mechanic::Ice1, "ice1"},        {Mechanic::Ice2, "ice2"},    {Mechanic::IceLoose, "ice-loose"},
    {Mechanic::Eggs, "eggs"},        {Mechanic::Nets, "nets"},    {Mechanic::Rocks, "rocks"},
    {Mechanic::LovelyPet, "lovely"}, {Mechanic::EvilPet, "evil"}, {Mechanic::BlackHole, "hole"},
    {Mechanic::Goods, "goods"},
};

bool twoInts(std::istringstream& in, int& a, int& b) {
  return static_cast<bool>(in >> a >> b);
}

bool isRate(int r) {
  return r >= 1 && r <= 100;
}

bool contains(const std::vector<int>& v, int x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

// The order of the tests settles overlaps: the last level wins over hard, and hard wins over
// fresh, breather and the first three. With levels 11 to 30 and hard 8, index 8 gives rateHard, 9
// gives rateEasy and 20 gives rateLast.
int plannedRate(const SignPlan& sign, int index) {
  const int n = sign.last - sign.first + 1;
  if (index == n) return sign.rateLast;
  if (contains(sign.hard, index)) return sign.rateHard;
  if (contains(sign.hard, index - 1) || index <= 3 || sign.fresh.count(index)) return sign.rateEasy;
  return sign.rateNormal;
}

// Turns the index in a sign into a level number: in a sign starting at 21, index 1 is level 21.
std::map<int, int> plannedRates(const Plan& plan) {
  std::map<int, int> rates;
  for (const SignPlan& s : plan.signs) {
    for (int i = 1; i <= s.last - s.first + 1; ++i) rates[s.first + i - 1] = plannedRate(s, i);
  }
  return rates;
}

const char* mechanicName(Mechanic m) {
  for (const auto& [mech, name] : kNames) {
    if (mech == m) return name;
  }
  return "?";
}

// Leaves m untouched when the name is unknown.
bool mechanicByName(const std::string& name, Mechanic& m) {
  for (const auto& [mech, n] : kNames) {
    if (name == n) {
      m = mech;
      return true;
    }
  }
  return false;
}

// Adds to the plan without clearing it, so pass a new one. After a failure it still holds what was
// read up to then.
bool readPlan(const std::string& text, Plan& plan, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  SignPlan* sign = nullptr;
  // Returns false so that a caller can set the error and leave in one statement.
  auto fail = [&](const std::string& why) {
    error = "plan line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    // A line holding only a comment becomes empty and is skipped below for want of a key.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string key;
    if (!(in >> key)) continue;
    if (key == "goods-safe") {
      for (std::string c; in >> c;) plan.goodsSafe.push_back(c);
      continue;
    }
    // After a sign has begun, the same key falls through to that sign's own minimum.
    if (key == "min-moves" && !sign) {
      if (!(in >> plan.minMoves) || plan.minMoves < 0) return fail("bad values for 'min-moves'");
      continue;
    }
    if (key == "max-moves" && !sign) {
      if (!(in >> plan.maxMoves) || plan.maxMoves < 1) return fail("bad values for 'max-moves'");
      continue;
    }
    if (key == "max-seconds" && !sign) {
      if (!(in >> plan.maxSeconds) || plan.maxSeconds < 1) return fail("bad values for 'max-seconds'");
      continue;
    }
    if (key == "sign") {
      plan.signs.emplace_back();
      // Adding a sign can move the vector's elements, so the pointer is taken anew each time.
      sign = &plan.signs.back();
      if (!(in >> sign->name >> sign->first >> sign->last) || sign->last < sign->first)
        return fail("sign NAME FIRST LAST");
      continue;
    }
    if (!sign) return fail("'" + key + "' before the first sign");
    bool ok = true;
    if (key == "colours") {
      ok = twoInts(in, sign->coloursFrom, sign->coloursTo) && sign->coloursFrom >= 2 && sign->coloursTo <= 6;
    } else if (key == "balls") {
      ok = twoInts(in, sign->ballsFrom, sign->ballsTo);
    } else if (key == "moves") {
      ok = twoInts(in, sign->movesFrom, sign->movesTo);
    } else if (key == "seconds") {
      ok = twoInts(in, sign->secondsFrom, sign->secondsTo);
    } else if (key == "goods") {
      ok = twoInts(in, sign->goodsFrom, sign->goodsTo);
    } else if (key == "containers") {
      for (std::string c; in >> c;) sign->containers.push_back(c);
      ok = !sign->containers.empty();
    } else if (key == "modes") {
      for (std::string m; in >> m;) {
        if (m != "chains" && m != "times" && m != "drop") return fail("unknown mode '" + m + "'");
        sign->modes.push_back(m);
      }
      ok = !sign->modes.empty();
    } else if (key == "rates") {
      for (int r; in >> r;) sign->goodsRates.push_back(r);
      ok = !sign->goodsRates.empty();
    } else if (key == "fresh") {
      // fresh 3:ice2 7:nets+rocks
      for (std::string item; in >> item;) {
        const auto colon = item.find(':');
        if (colon == std::string::npos) return fail("fresh takes INDEX:MECHANIC[+MECHANIC]");
        // atoi gives 0 for text that is no number, which the range check then rejects.
        const int index = std::atoi(item.substr(0, colon).c_str());
        if (index < 1 || index > sign->last - sign->first + 1) return fail("fresh index out of the sign");
        std::istringstream parts(item.substr(colon + 1));
        for (std::string part; std::getline(parts, part, '+');) {
          Mechanic m;
          if (!mechanicByName(part, m)) return fail("unknown mechanic '" + part + "'");
          // "7:nets+rocks" stores Nets and Rocks under 7; naming an index again appends to its
          // list.
          sign->fresh[index].push_back(m);
        }
      }
    } else if (key == "hard") {
      // Unlike containers or modes, an empty list is accepted.
      for (int h; in >> h;) sign->hard.push_back(h);
    } else if (key == "win-rates") {
      ok = static_cast<bool>(in >> sign->rateEasy >> sign->rateNormal >> sign->rateHard >> sign->rateLast) &&
           isRate(sign->rateEasy) && isRate(sign->rateNormal) && isRate(sign->rateHard) &&
           isRate(sign->rateLast);
    } else if (key == "keep-target") {
      // Read into locals first, so a rejected pair leaves no entry in the map.
      int index = 0, target = 0;
      ok = static_cast<bool>(in >> index >> target) && index >= 1 && index <= sign->last - sign->first + 1 &&
           target > 0;
      if (ok) sign->keptTargets[index] = target;
    } else if (key == "mix") {
      ok = static_cast<bool>(in >> sign->mixMax);
    } else if (key == "min-moves") {
      ok = static_cast<bool>(in >> sign->minMoves) && sign->minMoves >= 0;
    } else {
      return fail("unknown key '" + key + "'");
    }
    if (!ok) return fail("bad values for '" + key + "'");
  }
  for (SignPlan& s : plan.signs) {
    // Must come before the limit check below, which compares the resolved minimum.
    if (s.minMoves < 0) s.minMoves = plan.minMoves;
    if (s.containers.empty() || s.modes.empty()) {
      error = "sign " + s.name + " needs containers and modes";
      return false;
    }
    // Both ends are compared because a range may fall as well as rise. Defaults count too: with
    // max-moves 25, a sign that gives no moves fails on its default end of 26.
    if (std::max(s.movesFrom, s.movesTo) > plan.maxMoves ||
        std::max(s.secondsFrom, s.secondsTo) > plan.maxSeconds || s.minMoves > plan.maxMoves) {
      error = "sign " + s.name + " asks for more moves or seconds than max-moves " +
              std::to_string(plan.maxMoves) + " or max-seconds " + std::to_string(plan.maxSeconds);
      return false;
    }
  }
  if (plan.signs.empty()) {
    error = "the plan has no sign";
    return false;
  }
  return true;
}

}  // namespace designer
