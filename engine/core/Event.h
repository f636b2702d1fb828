#pragma once
// A multicast event: listeners run in the order they were added, a listener
// added twice runs twice, removing it once removes one of the two (the one
// added last), and raising an event without listeners does nothing.
// Listeners added or removed while the event is raised take effect from the
// next raise; an exception thrown by a listener stops the raise and reaches
// the caller.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Identity of a listener that can be removed by "the same callable": an object
// with one of its member functions, or a free function.
struct ListenerKey {
  const void* object = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  bool operator==(const ListenerKey&) const = default;

  template <class C, class M>
  static ListenerKey Of(const C* obj, M m) {
    static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 2 * sizeof(void*)>));
    ListenerKey k;
    k.object = obj;
    std::memcpy(k.method.data(), &m, sizeof(M));
    return k;
  }
};

using ListenerToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerToken Add(Callback fn) { return Push(std::move(fn), std::nullopt); }

  template <class C>
  ListenerToken Add(C* obj, void (C::*m)(Args...)) {
    return Push([obj, m](Args... a) { (obj->*m)(a...); }, ListenerKey::Of(obj, m));
  }

  // A free function (not a lambda, which only the token can remove).
  template <class F>
    requires std::is_same_v<F, void (*)(Args...)>
  ListenerToken Add(F f) {
    return Push(Callback(f), ListenerKey::Of<void>(nullptr, f));
  }

  bool Remove(ListenerToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->token == token) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  template <class C>
  bool Remove(C* obj, void (C::*m)(Args...)) {
    return RemoveKey(ListenerKey::Of(obj, m));
  }

  bool Remove(void (*f)(Args...)) { return RemoveKey(ListenerKey::Of<void>(nullptr, f)); }

  // Raises the event with the listeners present now.
  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& e : snapshot) e.fn(args...);
  }

  bool HasListeners() const { return !entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    ListenerToken token;
    std::optional<ListenerKey> key;
    Callback fn;
  };

  ListenerToken Push(Callback fn, std::optional<ListenerKey> key) {
    ListenerToken t = ++next_;
    entries_.push_back(Entry{t, key, std::move(fn)});
    return t;
  }

  bool RemoveKey(const ListenerKey& key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key && *it->key == key) {
        entries_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  std::vector<Entry> entries_;
  ListenerToken next_ = 0;
};

}  // namespace engine
