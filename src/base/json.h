#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/json_fwd.h"

/// An absent value is written as null.
template <class Value>
struct nlohmann::adl_serializer<std::optional<Value>> {
  template <class AnyJson>
  static void to_json(AnyJson& json, const std::optional<Value>& value) {
    json = value ? AnyJson(*value) : AnyJson(nullptr);
  }
};

namespace vorlane {

/// Throws the reader's description of the fault. Nesting deeper than 128 levels is a fault.
Json parse_json(std::string_view text);
std::optional<Json> try_parse_json(std::string_view text);
/// Of an object's text that is known to parse. They come with their repeats, which the parsed object no longer shows.
std::multiset<std::string> member_names(std::string_view object_text);

/// Compact text. Never fails: invalid UTF-8 becomes U+FFFD, and a number that is not finite null.
std::string json_text(const Json& value);
std::string json_text(const OrderedJson& value);
template <class Value>
std::string json_text(const Value& value) {
  return json_text(OrderedJson(value));
}

// Tolerant look-ups for documents from outside. A path is made of member names and array indexes,
// as in `text_at(answer, "choices", 0, "text")`; whatever is missing or of another type is absent.

const Json& json_at(const Json& value, std::string_view name);
const Json& json_at(const Json& value, size_t index);
inline const Json& json_at(const Json& value, int index) {
  return json_at(value, static_cast<size_t>(index));
}
inline const Json& json_at(const Json& value) {
  return value;  // NOLINT(bugprone-return-const-ref-from-parameter): every look-up refers into its argument
}
template <class First, class Second, class... Rest>
const Json& json_at(const Json& value, const First& first, const Second& second, const Rest&... rest) {
  return json_at(json_at(value, first), second, rest...);
}

std::optional<std::string> text_at(const Json& value, const auto&... path) {
  const Json& found = json_at(value, path...);
  return found.is_string() ? std::optional(found.get<std::string>()) : std::nullopt;
}

std::optional<double> number_at(const Json& value, const auto&... path) {
  const Json& found = json_at(value, path...);
  return found.is_number() ? std::optional(found.get<double>()) : std::nullopt;
}

/// Absent also for a number with a fraction or an exponent, and beyond the signed range.
std::optional<int64_t> integer_at(const Json& value, const auto&... path) {
  const Json& found = json_at(value, path...);
  const bool fits = found.is_number_unsigned() ? found.get<uint64_t>() <= INT64_MAX : found.is_number_integer();
  return fits ? std::optional(found.get<int64_t>()) : std::nullopt;
}

std::optional<bool> boolean_at(const Json& value, const auto&... path) {
  const Json& found = json_at(value, path...);
  return found.is_boolean() ? std::optional(found.get<bool>()) : std::nullopt;
}

/// The elements of an array; none for any other value.
const Json::array_t& elements_at(const Json& value, const auto&... path) {
  static const Json::array_t none;
  const Json& found = json_at(value, path...);
  return found.is_array() ? found.get_ref<const Json::array_t&>() : none;
}

}  // namespace vorlane
