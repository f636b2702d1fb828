// The stand-in for libFuzzer where clang is not installed: the same entry
// point, driven by seeded random mutations of the seed inputs. It takes the
// options the scripts pass to libFuzzer:
//   driver [-max_total_time=S] [-runs=N] [-seed=N] [-max_len=N] [-OTHER=...] FILE_OR_FOLDER...
// Every seed runs once first; -runs=0 stops there. Options it does not know
// are ignored, so one command line serves both.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"

namespace {

using Input = std::vector<uint8_t>;

// Pieces that tend to reach the readers' edges.
constexpr std::string_view kTokens[] = {
    "1e400", "-1e400", "2147483647", "-2147483648", "4294967296", "9223372036854775808", "-0", "0.5", "1e-400",
    "null", "true", "false", "\"\"", "[]", "{}", "[", "{", "]", "}", ",", ":", "\"", "\\u0000", "\xff",
    "_", "-1", "NaN", "SQLite format 3",
};

// A file that cannot be opened gives an empty input rather than an error, so it still counts as a
// seed.
Input ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string bytes = text.str();
  Input input(bytes.size());
  // An empty vector may return a null data pointer, and memcpy must not be given one even for zero
  // bytes.
  if (!bytes.empty()) std::memcpy(input.data(), bytes.data(), bytes.size());
  return input;
}

// The position must lie in 0..input.size(); the size itself appends.
void InsertText(Input& input, size_t at, std::string_view text) {
  Input bytes(text.size());
  if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
  input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
}

// One generator makes every choice, so a run repeats only with the same seed number and the same
// seed inputs in the same order. The length limit draws nothing from it: changing the limit alone
// changes where inputs are cut, not which mutations are picked.
class Mutator {
 public:
  Mutator(uint64_t seed, size_t maxLength) : random_(seed), maxLength_(maxLength) {}

  // Needs at least one seed, as an empty list would still be indexed at 0; main sees to that. Each
  // call starts from a fresh copy of a seed, so mutations do not build up from one call to the
  // next.
  Input Mutate(const std::vector<Input>& seeds) {
    Input input = seeds[Below(seeds.size())];
    const size_t steps = 1 + Below(8);
    for (size_t i = 0; i < steps; ++i) Step(input, seeds);
    // The cut comes after all 1 to 8 steps, so an input may outgrow the limit in between. It
    // applies to mutated inputs only: the first pass in main runs each seed at full length.
    if (input.size() > maxLength_) input.resize(maxLength_);
    return input;
  }

 private:
  // Gives 0..n-1, all equally likely. Zero is handled apart because n - 1 would wrap round to the
  // largest size_t.
  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

  void Step(Input& input, const std::vector<Input>& seeds) {
    // The + 1 lets the position fall just past the last byte, so insertions can also append and an
    // empty input can grow.
    const size_t at = Below(input.size() + 1);
    switch (Below(7)) {
      case 0:  // flip a bit
        if (!input.empty()) input[Below(input.size())] ^= static_cast<uint8_t>(1u << Below(8));
        break;
      case 1:  // any byte
        if (!input.empty()) input[Below(input.size())] = static_cast<uint8_t>(Below(256));
        break;
      case 2:  // insert a byte
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(Below(256)));
        break;
      case 3: {  // cut a range
        // Takes 0 to 64 bytes, never past the end. With 10 bytes and at = 7, 3 are left and
        // Below(4) gives 0..3; with at = 10 the length is 0 and nothing is erased.
        const size_t length = Below(std::min<size_t>(input.size() - std::min(at, input.size()), 64) + 1);
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                    input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), at + length)));
        break;
      }
      case 4: {  // repeat a range
        if (input.empty()) break;
        const size_t from = Below(input.size());
        // The start lies inside the input, so at least one byte is left and the piece is 1 to 64
        // bytes long.
        const size_t length = 1 + Below(std::min<size_t>(input.size() - from, 64));
        // The piece is copied out first, because a vector must not insert a range of its own
        // elements into itself.
        const Input piece(input.begin() + static_cast<std::ptrdiff_t>(from),
                          input.begin() + static_cast<std::ptrdiff_t>(from + length));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
        break;
      }
      case 5: {  // a token
        InsertText(input, at, kTokens[Below(std::size(kTokens))]);
        break;
      }
      default: {  // a piece of another seed
        // The draw may pick the seed this input came from. Inserting straight from it is still
        // fine, as the input is a separate copy.
        const Input& other = seeds[Below(seeds.size())];
        if (other.empty()) break;
        const size_t from = Below(other.size());
        const size_t length = 1 + Below(std::min<size_t>(other.size() - from, 256));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + length));
        break;
      }
    }
  }

  std::mt19937_64 random_;
  size_t maxLength_;
};

// Matches by prefix and leaves the value alone when the name differs, so defaults survive.
// "-seed=7" against "-seed=" gives 7; text that is no number gives 0, so "-runs=x" stops after the
// seeds.
bool Option(std::string_view arg, std::string_view name, long long& value) {
  if (arg.substr(0, name.size()) != name) return false;
  value = std::atoll(std::string(arg.substr(name.size())).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // A negative run count means no limit by count, which leaves the 10 seconds as the only default
  // stop.
  long long seconds = 10, runs = -1, seed = 1, maxLength = 1 << 16;
  std::vector<Input> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The test for a bare dash must come last, or it would swallow the known options before they
    // are read.
    if (Option(arg, "-max_total_time=", seconds) || Option(arg, "-runs=", runs) || Option(arg, "-seed=", seed) ||
        Option(arg, "-max_len=", maxLength) || arg.substr(0, 1) == "-") {
      continue;
    }
    const std::filesystem::path path(arg);
    // A path that is neither a folder nor a regular file is passed over without a message.
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) seeds.push_back(ReadFile(entry.path()));
      }
    } else if (std::filesystem::is_regular_file(path)) {
      seeds.push_back(ReadFile(path));
    }
  }
  // With no seeds given, one empty input stands in, so the first pass and the mutator both have
  // something to work on.
  if (seeds.empty()) seeds.emplace_back();
  for (const Input& input : seeds) LLVMFuzzerTestOneInput(input.data(), input.size());
  std::printf("ran %zu seeds\n", seeds.size());
  if (runs == 0) return 0;

  Mutator mutator(static_cast<uint64_t>(seed), static_cast<size_t>(maxLength));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  long long done = 0;
  // Whichever limit is reached first ends the loop. The clock is read only between inputs, so one
  // slow input can overrun the time.
  for (; (runs < 0 || done < runs) && std::chrono::steady_clock::now() < end; ++done) {
    const Input input = mutator.Mutate(seeds);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("ran %lld mutated inputs (seed %lld)\n", done, seed);
  return 0;
}
