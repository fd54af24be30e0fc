#pragma once
// Intrusive reference counting. A new object starts with one reference held
// by its creator; `autorelease` hands that reference to the pool, which drops
// it after the current frame unless someone retained the object meanwhile.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++refs_; }
  void release();
  Ref* autorelease();
  int referenceCount() const { return refs_; }

 private:
  int refs_ = 1;
};

// The pool drained after every frame (and when a session ends).
class AutoreleasePool {
 public:
  static AutoreleasePool& current();
  void add(Ref* object) { objects_.push_back(object); }
  void drain();
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// Owning pointer for fields that must keep a node alive (or at least never
// dangle) after it has left the tree.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }  // NOLINT: implicit on purpose
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) {
    std::swap(p_, o.p_);
    return *this;
  }
  void reset() { RefPtr().swap(*this); }
  void swap(RefPtr& o) { std::swap(p_, o.p_); }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

// Builds T with `init(args...)`; autoreleased on success, destroyed and null
// on failure. Every `create` of the engine and the game goes through this.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new T();
  if (object->init(std::forward<Args>(args)...)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

}  // namespace engine
