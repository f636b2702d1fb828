#include "engine/storage/JsonText.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

using nlohmann::json;

// Reads the text again without building anything, to learn where the reader
// gave up: not every fault the reader raises carries its position.
class FaultLocator : public nlohmann::json_sax<json> {
 public:
  std::optional<std::size_t> position;  // characters read, the last one included
  std::string token;                     // what it read of the last token

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string& last, const nlohmann::detail::exception&) override {
    position = at;
    token = last;
    return false;
  }
};

// The library's text without its "[json.exception.parse_error.101] " tag and
// without the place it may give itself ("parse error at line 1, column 2: ").
std::string Reason(const json::exception& fault) {
  std::string what = fault.what();
  if (what.rfind("[json.exception", 0) == 0) {
    if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
  }
  if (what.rfind("parse error", 0) == 0) {
    if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
  }
  return what;
}

// "line L, column C" of the character at `offset`.
std::string Place(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string JsonDepthFault(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > MAX_JSON_DEPTH) {
        return Place(text, i) + ": nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}

std::string JsonFaultMessage(std::string_view text, const json::exception& fault) {
  FaultLocator locator;
  json::sax_parse(text.begin(), text.end(), &locator);
  if (!locator.position) return Reason(fault);
  // The place is the character the reader stopped at, or for a number too
  // large for a double (read whole first) the number's first character.
  const std::size_t read = *locator.position;
  std::size_t at = read > 0 ? read - 1 : 0;
  constexpr int kNumberOverflow = 406;
  if (fault.id == kNumberOverflow && locator.token.size() <= read) at = read - locator.token.size();
  return Place(text, at) + ": " + Reason(fault);
}

}  // namespace engine
