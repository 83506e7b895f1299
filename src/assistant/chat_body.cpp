#include "assistant/chat_body.h"

#include "base/json.h"
#include "base/text.h"

namespace vorlane::assistant {
namespace {

constexpr std::string_view newer_token_field = "max_completion_tokens";

}  // namespace

std::string ChatBody::text() const {
  Json body = {{"model", request_.provider.model}, {"stream", true}, {token_field_, request_.max_tokens}};
  Json& messages = body["messages"] = Json::array();
  if (request_.provider.protocol == Protocol::anthropic) {
    body["system"] = request_.system;
  } else {
    messages.push_back({{"role", "system"}, {"content", request_.system}});
    if (asks_for_json_) body["response_format"] = {{"type", "json_object"}};
  }
  for (const auto& [role, content] : request_.messages) messages.push_back({{"role", role}, {"content", content}});
  return json_text(body);
}

bool ChatBody::adapt_to_refusal(int status, std::string_view complaint) {
  if (status != 400 || request_.provider.protocol == Protocol::anthropic) return false;
  const auto mentions = [lower = to_lower(complaint)](std::string_view word) { return contains(lower, word); };
  if (token_field_ != newer_token_field && mentions(newer_token_field)) {
    token_field_ = newer_token_field;
    return true;
  }
  if (asks_for_json_ && (mentions("response_format") || mentions("json_object") || mentions("json mode"))) {
    asks_for_json_ = false;
    return true;
  }
  return false;
}

}  // namespace vorlane::assistant
