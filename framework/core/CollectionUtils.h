#pragma once
// Small operations on lists.
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace KIT::Utils {

class CollectionUtils {
 public:
  // Inserts `newItem` at `index` (0 to the size; the size appends). Any other
  // index throws std::out_of_range "Index is out of range." and leaves the
  // list as it was.
  template <class T>
  static void InsertAt(std::vector<T>& items, int index, T newItem) {
    if (index < 0 || static_cast<size_t>(index) > items.size()) throw std::out_of_range("Index is out of range.");
    items.insert(items.begin() + index, std::move(newItem));
  }

  // Fisher-Yates with the game's random source: for n from the count down
  // to 2, swaps the item at n - 1 with one picked uniformly from 0 to n - 1.
  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (int n = static_cast<int>(items.size()); n > 1; --n) {
      const int k = engine::Random::Range(0, n);
      std::swap(items[k], items[n - 1]);
    }
  }
};

}  // namespace KIT::Utils
