#pragma once
// One cell of the battle board: a column x (0 at the left edge) and a row y
// (0 at the bottom edge). A cell made by the constructor is valid; only the
// zero-filled default value is not. Equality and the hash look at x and y
// alone; whether a cell lies on the board is the grid's question.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Game::Battle {

struct Cell {
  int32_t x = 0;
  int32_t y = 0;

  Cell() = default;
  Cell(int32_t x, int32_t y) : x(x), y(y), valid_(true) {}

  bool IsValid() const { return valid_; }

  // Component-wise; indices wrap around the 32-bit range instead of
  // overflowing (a far-off position saturates its cell to the range's end).
  Cell operator+(const Cell& o) const { return Cell(Wrap(int64_t{x} + o.x), Wrap(int64_t{y} + o.y)); }
  Cell operator-(const Cell& o) const { return Cell(Wrap(int64_t{x} - o.x), Wrap(int64_t{y} - o.y)); }
  bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
  bool Equals(const Cell& o) const { return *this == o; }

  // Chebyshev distance: the eight neighbours of a cell are at distance 1.
  static int32_t Distance(const Cell& a, const Cell& b);

  // "[x:y - True]" or "[x:y - False]".
  std::string ToString() const;
  std::size_t GetHashCode() const;

 private:
  static int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

  bool valid_ = false;
};

}  // namespace Game::Battle

template <>
struct std::hash<Game::Battle::Cell> {
  std::size_t operator()(const Game::Battle::Cell& c) const noexcept { return c.GetHashCode(); }
};
