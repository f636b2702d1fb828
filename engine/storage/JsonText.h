#pragma once
// JSON text read without exceptions. Every fault of the text (bad syntax,
// a number too large for a double such as 1e400, invalid UTF-8, text after
// the value, arrays or objects nested deeper than MAX_JSON_DEPTH) comes back
// as a message that tells its place:
//   "line 3, column 14: number overflow parsing '1e400'"
// The depth bound keeps the library's recursive steps (writing a value out,
// comparing, copying) within the stack for any text.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

inline constexpr int MAX_JSON_DEPTH = 128;

// The message for a fault the JSON reader raised while reading `text`.
std::string JsonFaultMessage(std::string_view text, const nlohmann::json::exception& fault);

// Where `text` first opens an array or object deeper than MAX_JSON_DEPTH,
// as a message with the place; empty when it never does.
std::string JsonDepthFault(std::string_view text);

// The value of `text`, or nothing with the fault's message in `error`.
template <class J = nlohmann::json>
std::optional<J> ParseJsonText(std::string_view text, std::string& error) {
  if (std::string deep = JsonDepthFault(text); !deep.empty()) {
    error = std::move(deep);
    return std::nullopt;
  }
  try {
    return J::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& fault) {
    error = JsonFaultMessage(text, fault);
    return std::nullopt;
  }
}

}  // namespace engine
