/*
 * Draws uniform ints and floats from one 64-bit Mersenne Twister held as per-run state, so a fresh
 * run starts again from the same fixed seed.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct RandomState {
  std::mt19937_64 engine{0x5eed};
};
std::mt19937_64& Engine() { return Runtime::Current().Global<RandomState>().engine; }
}  // namespace

void Random::InitState(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  // Returns before drawing, so an empty range leaves the sequence where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
  return static_cast<int>(d(Engine()));
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // 24 random bits give every float step of [0, 1], both ends included.
  std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
  float t = static_cast<float>(d(Engine())) / static_cast<float>(1u << 24);
  return min + (max - min) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
