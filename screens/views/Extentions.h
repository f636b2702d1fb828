#pragma once
// Small utilities of the screens (the class keeps the game's spelling).
//
// Coin format, the text of every coin amount on screen:
//   below 1000            the value rounded to a whole number (halves away
//                         from zero): 999.4 -> "999", 999.5 -> "1000"
//   1000 up to below 1e15 e = the power of 1000 of the value (truncated
//                         log10 / 3); the value / 1000^e rounded the same
//                         way, then "K", "M", "B" or "T": 1500 -> "2K",
//                         999500 -> "1000K" (the suffix follows the value,
//                         not the rounded quotient), 1e12 -> "1T"
//   1e15 and more         one digit and its power of ten: 1e15 -> "1.e+15",
//                         2.5e16 -> "2.e+16"
// No decimals are ever shown. A value that is no finite number is logged
// and shows "0".
#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Text;
namespace glide {
class Handle;
}
}  // namespace engine

class Extentions {
 public:
  static constexpr std::array<const char*, 5> SUFFIXES{"", "K", "M", "B", "T"};

  // The one generator of Shuffle, made per run with the generator's
  // default seed, so a run shuffles the same way every time.
  static std::mt19937& rng();

  static std::string CoinFormat(double value);
  // The integer as plain decimal text.
  static std::string GemFormat(int value);
  // "HH:MM:SS" of a count of seconds; the hours do not wrap (25:00:00).
  static std::string GetHoursBySeconds(int secs);
  // The band of ten levels that holds `level`: (b + 1, b + 11) with
  // b = ((level - 1) / 10) * 10.
  static std::pair<int, int> ExtentionsGetRangeByLevel(int level);

  // Shuffles in place with rng(): for n from the count down to 2, k is
  // drawn uniformly in 0 to n - 1 and items k and n - 1 swap. A list of fewer
  // than two items draws nothing.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n >= 2; --n) {
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      const std::size_t k = pick(rng());
      using std::swap;
      swap(list[k], list[n - 1]);
    }
  }

  // Kills a tween of the glide library when there is one running,
  // completing it first when `OnComplate` is set.
  static void CheckKillTween(const engine::glide::Handle& tween, bool OnComplate);

  // Writes `content` into the label and answers true when there is a label
  // and `content` is not empty; otherwise changes nothing and answers false.
  static bool CheckSetString(engine::Text* label, const std::string& content);
};
