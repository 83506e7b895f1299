#pragma once

#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/json.h"
#include "base/traits.h"

// Strict reading: a value of another type is an error, never converted or defaulted.
namespace vorlane {

/// Names the type that was found, never the value, which may be a secret.
[[noreturn]] void throw_wrong_type(const Json& found, std::string_view expected);

template <std::integral Integer>
Integer read_json_integer(const Json& value) {
  if (!value.is_number_integer()) throw_wrong_type(value, "an integer");
  const bool fits = value.is_number_unsigned() ? std::in_range<Integer>(value.get<uint64_t>())
                                               : std::in_range<Integer>(value.get<int64_t>());
  if (!fits) throw Error("invalid value: the integer is out of range");
  return value.get<Integer>();
}

/// Reads texts, booleans, numbers, optionals, lists, and records that have a `static Record from_json(const Json&)`.
template <class Value>
Value read_json(const Json& value) {
  if constexpr (std::same_as<Value, Json>) {
    return value;
  } else if constexpr (is_optional<Value>) {
    if (value.is_null()) return std::nullopt;
    return read_json<typename Value::value_type>(value);
  } else if constexpr (is_vector<Value>) {
    if (!value.is_array()) throw_wrong_type(value, "an array");
    Value list;
    list.reserve(value.size());
    for (const Json& element : value) list.push_back(read_json<typename Value::value_type>(element));
    return list;
  } else if constexpr (std::same_as<Value, std::string>) {
    if (!value.is_string()) throw_wrong_type(value, "a string");
    return value.get<std::string>();
  } else if constexpr (std::same_as<Value, bool>) {
    if (!value.is_boolean()) throw_wrong_type(value, "a boolean");
    return value.get<bool>();
  } else if constexpr (std::same_as<Value, double>) {
    if (!value.is_number()) throw_wrong_type(value, "a number");
    return value.get<double>();
  } else if constexpr (std::integral<Value>) {
    return read_json_integer<Value>(value);
  } else {
    return Value::from_json(value);
  }
}

/// One member of a record. Only an optional one may be missing.
template <class Value>
Value read_member(const Json& record, std::string_view name) {
  if (!record.is_object()) throw_wrong_type(record, "an object");
  if (!is_optional<Value> && !record.contains(name)) throw Error("missing field `{}`", name);
  return read_json<Value>(json_at(record, name));
}

}  // namespace vorlane
