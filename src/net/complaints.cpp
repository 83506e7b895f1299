#include "net/complaints.h"

#include "base/json.h"
#include "base/optional.h"
#include "base/text.h"

namespace vorlane::net {

/// Anything shorter is a placeholder for a server that needs no key, and would be found inside ordinary words.
constexpr size_t shortest_key = 8;

std::optional<std::string> complaint_in(std::string_view body) {
  const Json document = try_parse_json(body).value_or(nullptr);
  return first_of(text_at(document, "error", "message"), text_at(document, "error"), text_at(document, "message"));
}

std::string without_key(std::string_view text, std::string_view key) {
  return key.size() < shortest_key ? std::string(text) : replace_all(text, key, "***");
}

}  // namespace vorlane::net
