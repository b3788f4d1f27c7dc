#pragma once

namespace engine {

// Intrusive reference count shared by every engine object. A new object starts with one
// reference; create() functions hand it to the autorelease pool so the caller owns nothing
// until it retains (or adds the object to a parent).
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Drops one reference and deletes the object when none is left.
  void release();
  // Queues one release for the end of the current frame (the pool drained by the Director).
  Ref* autorelease();
  int getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  int referenceCount_ = 1;
};

// Helpers for members that hold a reference: assign retains the new value and releases the old.
template <typename T>
void safeRelease(T*& p) {
  if (p) {
    p->release();
    p = nullptr;
  }
}
template <typename T>
void safeAssign(T*& member, T* value) {
  if (member == value) return;
  if (value) value->retain();
  if (member) member->release();
  member = value;
}

// A retaining smart pointer for engine code that prefers RAII over manual retain/release.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT(google-explicit-constructor)
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    T* t = p_;
    p_ = o.p_;
    o.p_ = t;
    return *this;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const T* o) const { return p_ == o; }
  bool operator!=(const T* o) const { return p_ != o; }

 private:
  T* p_ = nullptr;
};

}  // namespace engine
