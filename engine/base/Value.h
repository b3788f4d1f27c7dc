#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Value;
class ValueMap;
using ValueVector = std::vector<Value>;

// One property-list value: none, a scalar (bool, int, double, string) or a vector or map of
// values. Scalars convert to each other the way property lists need: every scalar reads as a
// string, numeric strings read as numbers, and anything else reads as zero / false / empty.
class Value {
 public:
  enum class Type { None, Bool, Int, Double, String, Vector, Map };

  Value();
  explicit Value(bool v);
  explicit Value(int v);
  explicit Value(float v);
  explicit Value(double v);
  explicit Value(const char* v);
  explicit Value(std::string v);
  explicit Value(ValueVector v);
  explicit Value(ValueMap v);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::None; }

  // Ints and doubles print as numbers ("3", "0.5"), bools as "true"/"false", none as "".
  std::string asString() const;
  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  // "true", "yes" and non-zero numbers are true.
  bool asBool() const;
  // The contained collection, or an empty one for any other type.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  ValueVector& asValueVector();  // converts this value into an (empty) vector unless it is one
  ValueMap& asValueMap();        // converts this value into an (empty) map unless it is one

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

 private:
  void reset();
  void copyFrom(const Value& other);

  Type type_ = Type::None;
  bool bool_ = false;
  int int_ = 0;
  double double_ = 0;
  std::string string_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
};

// A string-keyed map that keeps its entries in insertion (file) order, with hashed look-up.
class ValueMap {
 public:
  using value_type = std::pair<std::string, Value>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  ValueMap() = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear();

  iterator find(const std::string& key);
  const_iterator find(const std::string& key) const;
  std::size_t count(const std::string& key) const { return index_.count(key); }
  // The value for the key, or a shared none value when there is none (never throws).
  const Value& at(const std::string& key) const;
  // Appends an entry for a new key; an existing key keeps its place.
  Value& operator[](const std::string& key);
  // Adds the entry unless the key exists; the bool says whether it was added.
  std::pair<iterator, bool> insert(value_type entry);
  std::pair<iterator, bool> emplace(const std::string& key, Value value) {
    return insert(value_type(key, std::move(value)));
  }
  // Removes the key, keeping the order of the others; returns the number removed.
  std::size_t erase(const std::string& key);

  bool operator==(const ValueMap& other) const { return entries_ == other.entries_; }
  bool operator!=(const ValueMap& other) const { return !(*this == other); }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine
