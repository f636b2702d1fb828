#pragma once
// The base of every scene object and component, and the weak handle through
// which code refers to anything that can be destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::int64_t GetInstanceID() const { return id_; }

 private:
  std::int64_t id_;
};

// A weak handle: empty once the object it names has been destroyed (at the end
// of the frame in which Destroy was called). Test it before every use.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::weak_ptr<T> w) : w_(std::move(w)) {}
  // From a raw pointer to a live object (or nullptr).
  Ref(T* p) {
    if (!p) return;
    auto owner = static_cast<const Object*>(p)->weak_from_this().lock();
    if (owner) w_ = std::static_pointer_cast<T>(std::const_pointer_cast<Object>(owner));
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : w_(o.weak()) {}

  T* get() const { return w_.lock().get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !w_.expired(); }
  bool alive() const { return !w_.expired(); }
  void reset() { w_.reset(); }
  const std::weak_ptr<T>& weak() const { return w_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }

 private:
  std::weak_ptr<T> w_;
};

}  // namespace engine
