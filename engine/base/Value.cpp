/*
 * Implements a dynamically typed value and an insertion-ordered map of such values. The type tag
 * decides which field counts: const accessors convert from it without changing the value, while
 * the mutable collection accessors may replace the content. Collections sit behind owning
 * pointers, so copying a value copies the whole tree below it. ValueMap pairs a vector of entries
 * with an index from key to position, and adding, erasing and clearing must keep the two in step.
 */
#include "engine/base/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// One shared instance that outlives the call, so the const accessors can return a reference even
// when a value holds no vector.
const ValueVector& emptyVector() {
  static const ValueVector empty;
  return empty;
}

const ValueMap& emptyMap() {
  static const ValueMap empty;
  return empty;
}

// The shortest text that reads back as the same double ("0.5", not "0.50000000000000000").
std::string formatDouble(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  // Fifteen digits keep 0.1 short but lose some values: 0.1 + 0.2 prints as 0.3, reads back
  // different, and is printed again as 0.30000000000000004.
  if (std::strtod(buf, nullptr) != v) std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Leading-number rule: "12abc" reads as 12, text without a number as 0.
double parseNumber(const std::string& s) {
  const char* begin = s.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  return end == begin ? 0.0 : v;
}

// Double to int without undefined behaviour: truncates, clamps, and NaN reads as 0.
int clampToInt(double v) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

Value::Value() = default;
Value::Value(bool v) : type_(Type::Bool), bool_(v) {}
Value::Value(int v) : type_(Type::Int), int_(v) {}
Value::Value(float v) : type_(Type::Double), double_(v) {}
Value::Value(double v) : type_(Type::Double), double_(v) {}
// A null pointer becomes an empty string value, not a none value.
Value::Value(const char* v) : type_(Type::String), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::String), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
  copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : type_(other.type_),
      bool_(other.bool_),
      int_(other.int_),
      double_(other.double_),
      string_(std::move(other.string_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)) {
  // The source now reads as none whatever its scalar fields still hold, because the accessors look
  // at the tag first.
  other.type_ = Type::None;
}

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // Copy first: `other` may live inside this value's own collection.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  // Without this guard a self-move would end by setting the value's own tag to None.
  if (this != &other) {
    type_ = other.type_;
    bool_ = other.bool_;
    int_ = other.int_;
    double_ = other.double_;
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    other.type_ = Type::None;
  }
  return *this;
}

Value::~Value() = default;

// Clears every field, not just the tag, so a value that changes type carries nothing over from its
// old content.
void Value::reset() {
  type_ = Type::None;
  bool_ = false;
  int_ = 0;
  double_ = 0;
  string_.clear();
  vector_.reset();
  map_.reset();
}

void Value::copyFrom(const Value& other) {
  type_ = other.type_;
  bool_ = other.bool_;
  int_ = other.int_;
  double_ = other.double_;
  string_ = other.string_;
  // Copying the vector copies each element through the copy constructor, which comes back here for
  // nested collections, so the two trees share nothing.
  vector_ = other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr;
  map_ = other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr;
}

std::string Value::asString() const {
  switch (type_) {
    case Type::String:
      return string_;
    case Type::Int:
      return std::to_string(int_);
    case Type::Double:
      return formatDouble(double_);
    case Type::Bool:
      return bool_ ? "true" : "false";
    default:
      return "";
  }
}

double Value::asDouble() const {
  switch (type_) {
    case Type::Double:
      return double_;
    case Type::Int:
      return int_;
    case Type::Bool:
      return bool_ ? 1.0 : 0.0;
    case Type::String:
      return parseNumber(string_);
    default:
      return 0.0;
  }
}

float Value::asFloat() const {
  return static_cast<float>(asDouble());
}

int Value::asInt() const {
  // Ints skip the trip through double. The rest truncate toward zero: "3.9" gives 3 and -3.9 gives
  // -3.
  if (type_ == Type::Int) return int_;
  return clampToInt(asDouble());
}

bool Value::asBool() const {
  switch (type_) {
    case Type::Bool:
      return bool_;
    case Type::Int:
      return int_ != 0;
    case Type::Double:
      return double_ != 0;
    case Type::String:
      // Only these spellings count as true words; other text is judged by its leading number, so
      // "no" and "0" are false and "2x" is true.
      if (string_ == "true" || string_ == "TRUE" || string_ == "True" || string_ == "yes" || string_ == "YES")
        return true;
      return parseNumber(string_) > 0 || parseNumber(string_) < 0;  // NaN is false
    default:
      return false;
  }
}

const ValueVector& Value::asValueVector() const {
  return type_ == Type::Vector && vector_ ? *vector_ : emptyVector();
}

const ValueMap& Value::asValueMap() const {
  return type_ == Type::Map && map_ ? *map_ : emptyMap();
}

// Unlike the const overload this changes the value: a string or a map is discarded and replaced by
// an empty vector. Call it on a const reference just to look.
ValueVector& Value::asValueVector() {
  if (type_ != Type::Vector || !vector_) {
    reset();
    type_ = Type::Vector;
    vector_ = std::make_unique<ValueVector>();
  }
  return *vector_;
}

ValueMap& Value::asValueMap() {
  if (type_ != Type::Map || !map_) {
    reset();
    type_ = Type::Map;
    map_ = std::make_unique<ValueMap>();
  }
  return *map_;
}

bool Value::operator==(const Value& other) const {
  // No conversion takes place here: int 1 and double 1.0 are different, although both read as 1.
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::None:
      return true;
    case Type::Bool:
      return bool_ == other.bool_;
    case Type::Int:
      return int_ == other.int_;
    case Type::Double:
      return double_ == other.double_;
    case Type::String:
      return string_ == other.string_;
    case Type::Vector:
      return asValueVector() == other.asValueVector();
    case Type::Map:
      // Maps compare entry by entry in insertion order, so the same keys added in another order
      // make unequal maps.
      return asValueMap() == other.asValueMap();
  }
  return false;
}

void ValueMap::clear() {
  entries_.clear();
  index_.clear();
}

// The index gives a position in entries_, not a pointer, so it stays right when the vector
// reallocates. Callers may change the value through the iterator but not the key, which the index
// would not follow.
ValueMap::iterator ValueMap::find(const std::string& key) {
  auto it = index_.find(key);
  return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
}

ValueMap::const_iterator ValueMap::find(const std::string& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
}

const Value& ValueMap::at(const std::string& key) const {
  static const Value none;
  auto it = find(key);
  return it == end() ? none : it->second;
}

// A missing key is added with a none value. The reference points into the entries vector, so
// adding or erasing a key can invalidate it.
Value& ValueMap::operator[](const std::string& key) {
  return insert(value_type(key, Value())).first->second;
}

std::pair<ValueMap::iterator, bool> ValueMap::insert(value_type entry) {
  auto found = index_.find(entry.first);
  if (found != index_.end()) return {entries_.begin() + static_cast<std::ptrdiff_t>(found->second), false};
  // The size before the push is the position the new entry will get. The key must also be copied
  // here, before the entry is moved away.
  index_.emplace(entry.first, entries_.size());
  entries_.push_back(std::move(entry));
  return {entries_.end() - 1, true};
}

std::size_t ValueMap::erase(const std::string& key) {
  auto found = index_.find(key);
  if (found == index_.end()) return 0;
  const std::size_t pos = found->second;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
  index_.erase(found);
  // Entries behind the gap moved down by one, so their positions follow: after erasing position 1
  // of 3, the entry at 2 is found at 1. This visits the whole index, so erasing costs time in
  // proportion to the map's size.
  for (auto& slot : index_) {
    if (slot.second > pos) --slot.second;
  }
  return 1;
}

}  // namespace engine
