#pragma once
// JSON for plain records, over nlohmann's ordered JSON.
//
// Declare a record's fields once, after the struct and in its namespace:
//
//   struct Cell { int x = 0; int y = 0; int id = 0; };
//   MF_JSON_RECORD(Cell, x, y, id)
//
// Fields may be bools, integers (int32, int64), floats, doubles, strings,
// std::vector of any of these, and other records.
//
// - Writing: members appear in the order the fields are declared. A float is
//   written so that it reads back bit-exact. Non-finite numbers are written
//   as null (and then do not read back); invalid UTF-8 in a string is
//   written as U+FFFD.
// - Reading: unknown members are ignored and missing members keep the
//   record's current values (for FromJson, the defaults of a fresh record).
//   Malformed text, a member of the wrong type (an integer field takes only
//   a JSON integer, a bool field only true or false) or a number out of the
//   field's range is reported with a message naming the member, and the
//   record is left unchanged. Nothing throws.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#define MF_JSON_RECORD(Type, ...)                                 \
  template <class Self, class Visit>                              \
    requires std::same_as<std::remove_const_t<Self>, Type>        \
  void MfJsonFields(Self& self, Visit&& visit) {                  \
    MF_JSON_FOR_EACH(MF_JSON_VISIT_FIELD, __VA_ARGS__)            \
  }

// Implementation of the macro: applies `macro` to each argument in turn.
#define MF_JSON_VISIT_FIELD(field) visit(#field, self.field);
#define MF_JSON_PARENS ()
#define MF_JSON_EXPAND(...) MF_JSON_EXPAND3(MF_JSON_EXPAND3(MF_JSON_EXPAND3(MF_JSON_EXPAND3(__VA_ARGS__))))
#define MF_JSON_EXPAND3(...) MF_JSON_EXPAND2(MF_JSON_EXPAND2(MF_JSON_EXPAND2(MF_JSON_EXPAND2(__VA_ARGS__))))
#define MF_JSON_EXPAND2(...) MF_JSON_EXPAND1(MF_JSON_EXPAND1(MF_JSON_EXPAND1(MF_JSON_EXPAND1(__VA_ARGS__))))
#define MF_JSON_EXPAND1(...) __VA_ARGS__
#define MF_JSON_FOR_EACH(macro, ...) __VA_OPT__(MF_JSON_EXPAND(MF_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define MF_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(MF_JSON_FOR_EACH_AGAIN MF_JSON_PARENS(macro, __VA_ARGS__))
#define MF_JSON_FOR_EACH_AGAIN() MF_JSON_FOR_EACH_STEP

namespace engine {
namespace json_detail {

using Value = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept Record = requires(T& record) { MfJsonFields(record, [](const char*, auto&) {}); };

std::optional<Value> Parse(std::string_view text, std::string& error);
std::string Dump(const Value& json, bool pretty);

template <class T>
Value Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Value(value);
  } else if constexpr (IsVector<T>::value) {
    Value array = Value::array();
    for (const auto& element : value) array.push_back(Write<typename T::value_type>(element));
    return array;
  } else {
    static_assert(Record<T>, "declare the record's fields with MF_JSON_RECORD");
    Value object = Value::object();
    MfJsonFields(value, [&](const char* name, const auto& field) { object[name] = Write(field); });
    return object;
  }
}

// Where the reader is, for its error message.
struct ReadContext {
  std::string path;
  std::string error;

  bool Fail(std::string_view problem) {
    // Built by appending: g++ 12 warns falsely (-Wrestrict) on a text
    // literal added in front of a temporary string.
    error = path.empty() ? "the JSON text" : "member \"";
    if (!path.empty()) error.append(path).append("\"");
    error.append(": ").append(problem);
    return false;
  }
  bool WrongType(const Value& json, std::string_view expected) {
    std::string problem = "expected ";
    problem.append(expected).append(", found ").append(json.type_name());
    return Fail(problem);
  }
};

inline std::string OutOfRange(const char* what, const Value& json) {
  std::string problem = what;
  problem.append(json.dump()).append(" is out of range");
  return problem;
}

template <class T>
bool Read(const Value& json, T& out, ReadContext& context) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return context.WrongType(json, "a boolean");
    out = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_integer()) return context.WrongType(json, "an integer");
    bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                          : std::in_range<T>(json.get<int64_t>());
    if (!fits) return context.Fail(OutOfRange("the integer ", json));
    out = json.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return context.WrongType(json, "a number");
    double number = json.get<double>();
    if (std::abs(number) > std::numeric_limits<T>::max()) {
      return context.Fail(OutOfRange("the number ", json));
    }
    out = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return context.WrongType(json, "a string");
    out = json.get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return context.WrongType(json, "an array");
    T elements;
    elements.reserve(json.size());
    const size_t mark = context.path.size();
    for (size_t i = 0; i < json.size(); ++i) {
      typename T::value_type element{};
      context.path.append("[").append(std::to_string(i)).append("]");
      if (!Read(json[i], element, context)) return false;
      context.path.resize(mark);
      elements.push_back(std::move(element));
    }
    out = std::move(elements);
  } else {
    static_assert(Record<T>, "declare the record's fields with MF_JSON_RECORD");
    if (!json.is_object()) return context.WrongType(json, "an object");
    bool ok = true;
    const size_t mark = context.path.size();
    MfJsonFields(out, [&](const char* name, auto& field) {
      if (!ok) return;
      auto member = json.find(name);
      if (member == json.end()) return;
      context.path.append(mark == 0 ? "" : ".").append(name);
      ok = Read(*member, field, context);
      if (ok) context.path.resize(mark);
    });
    return ok;
  }
  return true;
}

}  // namespace json_detail

namespace Json {

template <class T>
std::string ToJson(const T& record, bool pretty = false) {
  return json_detail::Dump(json_detail::Write(record), pretty);
}

// Reads `text` over `record`: members found in the text replace the record's
// values, the rest stay. On failure returns false, fills `error` and leaves
// `record` unchanged.
template <class T>
bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
  json_detail::ReadContext context;
  std::optional<json_detail::Value> json = json_detail::Parse(text, context.error);
  T result = record;
  if (json && json_detail::Read(*json, result, context)) {
    record = std::move(result);
    return true;
  }
  if (error) *error = context.error;
  return false;
}

// A fresh record read from `text`, or nothing (with `error` filled).
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  T record{};
  if (!FromJsonOverwrite(text, record, error)) return std::nullopt;
  return record;
}

}  // namespace Json
}  // namespace engine
