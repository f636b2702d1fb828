#pragma once
// The set of one side's fighters. It iterates in the order of adding, except
// that a place freed by a removal is taken by a later addition, the most
// recently freed place first. That order is the targeting tie-break of the
// fighters and the order in which the board is saved, so it is kept exactly.
#include <cstddef>
#include <vector>

namespace Game::Battle {

template <class T>
class TeamSet {
 public:
  // False when the item is already in the set.
  bool Add(const T& item) {
    if (Contains(item)) return false;
    if (!freed_.empty()) {
      std::size_t slot = freed_.back();
      freed_.pop_back();
      slots_[slot] = Slot{item, true};
    } else {
      slots_.push_back(Slot{item, true});
    }
    ++count_;
    return true;
  }

  bool Remove(const T& item) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].used && slots_[i].item == item) {
        slots_[i].used = false;
        slots_[i].item = T{};
        freed_.push_back(i);
        --count_;
        return true;
      }
    }
    return false;
  }

  bool Contains(const T& item) const {
    for (const auto& s : slots_) {
      if (s.used && s.item == item) return true;
    }
    return false;
  }

  int Count() const { return count_; }

  // The items in set order; adding or removing while iterating the copy is safe.
  std::vector<T> Items() const {
    std::vector<T> out;
    out.reserve(count_);
    for (const auto& s : slots_) {
      if (s.used) out.push_back(s.item);
    }
    return out;
  }

 private:
  struct Slot {
    T item{};
    bool used = false;
  };
  std::vector<Slot> slots_;
  std::vector<std::size_t> freed_;
  int count_ = 0;
};

}  // namespace Game::Battle
