#pragma once
// Integer arithmetic that stops at the ends of its type instead of
// overflowing (signed overflow is undefined behaviour): for sums of coins,
// gems and damage that a damaged save or config can push to the limits.
#include <concepts>
#include <limits>

namespace engine {

template <std::signed_integral T>
constexpr T AddSaturated(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SubtractSaturated(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T MultiplySaturated(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
