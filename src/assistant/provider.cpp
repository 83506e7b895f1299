#include "assistant/provider.h"

#include "base/json_reader.h"
#include "manifest/addresses.h"

namespace vorlane::assistant {
namespace {

Protocol protocol_named(std::string_view name) {
  if (name == "cli") return Protocol::local_agent;
  return name == "anthropic" ? Protocol::anthropic : Protocol::openai;
}

std::string_view without_trailing(std::string_view text, std::string_view suffix) {
  while (text.ends_with(suffix)) text.remove_suffix(suffix.size());
  return text;
}

std::string ending_in(std::string_view text, std::string_view suffix) {
  return std::string(text).append(text.ends_with(suffix) ? "" : suffix);
}

std::string anthropic_root(std::string_view base) {
  return ending_in(base.empty() ? manifest::anthropic_api : base, "/v1");
}

}  // namespace

Provider Provider::from_json(const Json& record) {
  return {
      .id = read_member<std::string>(record, "id"),
      .protocol = protocol_named(read_member<std::string>(record, "protocol")),
      .base_url = read_member<std::string>(record, "baseUrl"),
      .model = read_member<std::string>(record, "model"),
  };
}

std::string Provider::chat_address() const {
  const auto base = without_trailing(trim(base_url), "/");
  if (protocol != Protocol::anthropic) return ending_in(base, "/chat/completions");
  return base.ends_with("/messages") ? std::string(base) : anthropic_root(base) + "/messages";
}

std::string Provider::models_address() const {
  auto base = trim(base_url);
  for (const char* suffix : {"/", "/chat/completions", "/messages"}) base = without_trailing(base, suffix);
  return protocol == Protocol::anthropic ? anthropic_root(base) + "/models?limit=100" : std::string(base) + "/models";
}

net::Headers Provider::key_headers(const std::string& key) const {
  if (protocol == Protocol::anthropic) return {{"x-api-key", key}, {"anthropic-version", "2023-06-01"}};
  if (key.empty()) return {};
  return {{"Authorization", "Bearer " + key}};
}

}  // namespace vorlane::assistant
