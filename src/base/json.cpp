#include "base/json.h"

#include "base/error.h"
#include "base/utf8.h"

namespace vorlane {
namespace {

constexpr int deepest_nesting = 128;
const Json null_value;

/// Copying and writing a value recurse, so depth is refused before there is a value.
bool nests_too_deeply(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (in_string) {
      if (byte == '\\') ++i;
      in_string = byte != '"';
    } else if (byte == '"') {
      in_string = true;
    } else if (byte == '[' || byte == '{') {
      if (++depth > deepest_nesting) return true;
    } else if (byte == ']' || byte == '}') {
      --depth;
    }
  }
  return false;
}

/// The library's description without its leading code and without the input that it quotes.
std::string describe(const Json::exception& fault) {
  std::string_view text = fault.what();
  text.remove_prefix(text.find("] ") + 2);
  return to_valid_utf8(std::string(text.substr(0, text.find("; last read"))));
}

}  // namespace

Json parse_json(std::string_view text) {
  if (nests_too_deeply(text)) throw Error("JSON is nested deeper than {} levels", deepest_nesting);
  try {
    return Json::parse(text);
  } catch (const Json::exception& fault) {
    throw Error(describe(fault));
  }
}

std::optional<Json> try_parse_json(std::string_view text) {
  if (nests_too_deeply(text)) return std::nullopt;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return std::make_optional(std::move(value));
}

std::multiset<std::string> member_names(std::string_view object_text) {
  std::multiset<std::string> names;
  std::ignore = Json::parse(object_text, [&](int depth, Json::parse_event_t event, const Json& parsed) {
    if (depth == 1 && event == Json::parse_event_t::key) names.insert(parsed.get<std::string>());
    return false;  // no value needs to be built
  });
  return names;
}

std::string json_text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string json_text(const OrderedJson& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& json_at(const Json& value, std::string_view name) {
  const auto member = value.find(name);
  return member == value.end() ? null_value : *member;
}

const Json& json_at(const Json& value, size_t index) {
  return value.is_array() && index < value.size() ? value[index] : null_value;
}

}  // namespace vorlane
