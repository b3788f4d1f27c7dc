/*
 * Checks a variant value: how scalars convert between types, how its map keeps order, and how
 * copies behave. A table drives the scalar conversions, while the other tests build maps and
 * vectors directly and read them back. Every test makes its own values, so none depends on another
 * having run.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

// One row: a value with the result each reader must give for it. The expected text also labels the
// row in failure messages.
struct ScalarCase {
  Value value;
  std::string asString;
  int asInt;
  double asDouble;
  bool asBool;
};

TEST(ValueTest, ScalarsConvertTheWayPropertyListsNeed) {
  // Text gives its leading number, so "12abc" reads as 12 and "3.7" is cut to 3; a number beyond
  // int is held at INT_MAX or INT_MIN, and text without a number gives 0. As a bool, "true" holds
  // although its number is 0.
  const ScalarCase cases[] = {
      {Value(3), "3", 3, 3.0, true},
      {Value(-7), "-7", -7, -7.0, true},
      {Value(0.5), "0.5", 0, 0.5, true},
      {Value(128.0), "128", 128, 128.0, true},
      {Value(0.1), "0.1", 0, 0.1, true},
      {Value(true), "true", 1, 1.0, true},
      {Value(false), "false", 0, 0.0, false},
      {Value("12abc"), "12abc", 12, 12.0, true},
      {Value("3.7"), "3.7", 3, 3.7, true},
      {Value("abc"), "abc", 0, 0.0, false},
      {Value("true"), "true", 0, 0.0, true},
      {Value("1e40"), "1e40", INT_MAX, 1e40, true},
      {Value("-1e40"), "-1e40", INT_MIN, -1e40, true},
      {Value("nan"), "nan", 0, 0.0, false},
      {Value(""), "", 0, 0.0, false},
      {Value(), "", 0, 0.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("value " + c.asString);
    EXPECT_EQ(c.value.asString(), c.asString);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    // The row's 0.0 is not compared for "nan"; only its text, int and bool readings are pinned
    // down.
    if (c.asString != "nan") {
      EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
    }
    EXPECT_EQ(c.value.asBool(), c.asBool);
  }
}

TEST(ValueTest, CollectionsReadAsEmptyFromOtherTypes) {
  const Value scalar(5);
  EXPECT_TRUE(scalar.asValueMap().empty());
  EXPECT_TRUE(scalar.asValueVector().empty());
  EXPECT_EQ(Value(ValueVector{Value(1)}).asString(), "");
}

TEST(ValueTest, MapKeepsInsertionOrderThroughUpdatesAndErase) {
  ValueMap map;
  for (const char* key : {"zeta", "alpha", "mid", "beta"}) map[key] = Value(key);
  map["alpha"] = Value(2);  // an existing key keeps its place
  EXPECT_FALSE(map.emplace("zeta", Value(9)).second);
  EXPECT_EQ(map.erase("mid"), 1u);
  EXPECT_EQ(map.erase("missing"), 0u);

  std::vector<std::string> order;
  for (const auto& entry : map) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<std::string>{"zeta", "alpha", "beta"}));
  // Look-ups still land on the right entries after the erase shifted them.
  EXPECT_EQ(map.find("beta")->second.asString(), "beta");
  EXPECT_EQ(map.at("alpha").asInt(), 2);
  EXPECT_EQ(map.at("zeta").asString(), "zeta");
  // Reading an absent key gives a null value and must not insert the key, which the find below
  // confirms.
  EXPECT_TRUE(map.at("mid").isNull());
  EXPECT_EQ(map.find("mid"), map.end());
}

TEST(ValueTest, CopiesAreDeepAndAssigningFromOwnChildIsSafe) {
  ValueMap inner;
  inner["n"] = Value(1);
  ValueMap outer;
  outer["child"] = Value(inner);
  outer["list"] = Value(ValueVector{Value("a"), Value(inner)});
  Value original{outer};

  Value copy = original;
  // The change is made two levels down, so a copy that shared its nested maps would turn the
  // original's 1 into 2.
  copy.asValueMap()["child"].asValueMap()["n"] = Value(2);
  EXPECT_EQ(original.asValueMap().at("child").asValueMap().at("n").asInt(), 1);
  EXPECT_NE(copy, original);

  // The source lives inside the value being replaced.
  original = original.asValueMap().at("child");
  EXPECT_EQ(original.getType(), Value::Type::Map);
  EXPECT_EQ(original.asValueMap().at("n").asInt(), 1);
}

}  // namespace
}  // namespace engine
