#include "assistant/chat_events.h"

#include <simdjson.h>

#include <optional>

#include "base/error.h"

namespace vorlane::assistant {
namespace {

/// A value or its absence. Whatever is looked up in an absent one is absent too.
using Value = simdjson::simdjson_result<simdjson::dom::element>;

std::optional<std::string_view> text_of(const Value& value) {
  std::string_view text;
  return value.get_string().get(text) == simdjson::SUCCESS ? std::optional(text) : std::nullopt;
}

bool says_something(const Value& value) {
  return !text_of(value).value_or("").empty();
}

/// Content is a text, or a list of parts of which only the texts count.
std::optional<std::string> extract_content_text(const Value& content) {
  if (const auto text = text_of(content)) return std::string(*text);
  if (!content.is_array()) return std::nullopt;
  const simdjson::dom::array parts = content.get_array();
  std::string joined;
  for (const simdjson::dom::element part : parts) {
    const auto type = text_of(part["type"]).value_or("text");
    if (type == "text" || type == "output_text") joined += text_of(part["text"]).value_or("");
  }
  return joined;
}

Error service_error(std::string_view message) {
  return Error("模型服务出错：{}", message);
}

void throw_if_complaint(const Value& value) {
  if (const auto message = text_of(value["error"]["message"])) throw service_error(*message);
}

}  // namespace

ChatEventReader::ChatEventReader() : parser_(std::make_unique<simdjson::dom::parser>()) {}
ChatEventReader::~ChatEventReader() = default;

ChatEvent ChatEventReader::read_openai_event(std::string_view json) {
  const Value event = parser_->parse(json.data(), json.size());
  throw_if_complaint(event);
  const Value choice = event["choices"].at(0);
  const Value delta = choice["delta"];
  return {
      .text = extract_content_text(delta["content"]).value_or(""),
      .has_reasoning = says_something(delta["reasoning_content"]) || says_something(delta["reasoning"]),
      .truncated = text_of(choice["finish_reason"]) == "length",
  };
}

ChatEvent ChatEventReader::read_anthropic_event(std::string_view json) {
  const Value event = parser_->parse(json.data(), json.size());
  const auto type = text_of(event["type"]);
  if (type == "error") throw service_error(text_of(event["error"]["message"]).value_or("未知错误"));
  const Value delta = event["delta"];
  return {
      .text = std::string(type == "content_block_delta" ? text_of(delta["text"]).value_or("") : ""),
      .has_reasoning = delta["thinking"].is_string(),
      .truncated = text_of(delta["stop_reason"]) == "max_tokens",
  };
}

ChatEvent ChatEventReader::read_document(std::string_view json) {
  const Value document = parser_->parse(json.data(), json.size());
  throw_if_complaint(document);
  const Value choice = document["choices"].at(0);
  const Value message = choice["message"];
  auto text = extract_content_text(message["content"]);
  if (!text) text = extract_content_text(document["content"]);
  return {
      .text = text.value_or(""),
      .has_reasoning = message["reasoning_content"].is_string() || message["reasoning"].is_string(),
      .truncated = text_of(choice["finish_reason"]) == "length" || text_of(document["stop_reason"]) == "max_tokens",
  };
}

}  // namespace vorlane::assistant
