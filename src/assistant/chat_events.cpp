#include "assistant/chat_events.h"

#include "base/error.h"
#include "base/json.h"

namespace vorlane::assistant {
namespace {

Error service_error(const std::string& message) {
  return Error("模型服务出错：{}", message);
}

void throw_if_complaint(const Json& value) {
  if (const auto message = text_at(value, "error", "message")) throw service_error(*message);
}

}  // namespace

ChatEvent read_openai_event(const Json& event) {
  throw_if_complaint(event);
  const Json& choice = json_at(event, "choices", 0);
  const Json& delta = json_at(choice, "delta");
  const auto says = [&](const char* member) { return !text_at(delta, member).value_or("").empty(); };
  return {
      .text = extract_content_text(json_at(delta, "content")).value_or(""),
      .has_reasoning = says("reasoning_content") || says("reasoning"),
      .truncated = text_at(choice, "finish_reason") == "length",
  };
}

ChatEvent read_anthropic_event(const Json& event) {
  const auto type = text_at(event, "type");
  if (type == "error") throw service_error(text_at(event, "error", "message").value_or("未知错误"));
  const Json& delta = json_at(event, "delta");
  return {
      .text = type == "content_block_delta" ? text_at(delta, "text").value_or("") : "",
      .has_reasoning = json_at(delta, "thinking").is_string(),
      .truncated = text_at(delta, "stop_reason") == "max_tokens",
  };
}

ChatEvent read_chat_document(const Json& document) {
  throw_if_complaint(document);
  const Json& choice = json_at(document, "choices", 0);
  const Json& message = json_at(choice, "message");
  auto text = extract_content_text(json_at(message, "content"));
  if (!text) text = extract_content_text(json_at(document, "content"));
  return {
      .text = text.value_or(""),
      .has_reasoning = json_at(message, "reasoning_content").is_string() || json_at(message, "reasoning").is_string(),
      .truncated = text_at(choice, "finish_reason") == "length" || text_at(document, "stop_reason") == "max_tokens",
  };
}

std::optional<std::string> extract_content_text(const Json& content) {
  if (!content.is_array()) return text_at(content);
  std::string joined;
  for (const Json& part : content) {
    const std::string type = text_at(part, "type").value_or("text");
    if (type == "text" || type == "output_text") joined += text_at(part, "text").value_or("");
  }
  return joined;
}

}  // namespace vorlane::assistant
