#include "engine/storage/Json.h"

namespace engine::json_detail {

std::optional<Value> Parse(std::string_view text, std::string& error) {
  try {
    return Value::parse(text.begin(), text.end());
  } catch (const Value::exception& e) {
    error = std::string("malformed JSON: ") + e.what();
    return std::nullopt;
  }
}

std::string Dump(const Value& json, bool pretty) {
  return json.dump(pretty ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace engine::json_detail
