/*
 * Converts between JSON text and the ordered value that the record templates read and write.
 */
#include "engine/storage/Json.h"

#include "engine/storage/JsonText.h"

namespace engine::json_detail {

std::optional<Value> Parse(std::string_view text, std::string& error) {
  std::string fault;
  std::optional<Value> json = ParseJsonText<Value>(text, fault);
  if (!json) error = "malformed JSON: " + fault;
  return json;
}

std::string Dump(const Value& json, bool pretty) {
  // Indent -1 gives one line; the default error handler would throw on invalid UTF-8.
  return json.dump(pretty ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace engine::json_detail
