#include "assistant/chat.h"

#include "assistant/agents/agent_chat.h"
#include "assistant/api_chat.h"
#include "base/json.h"

namespace vorlane::assistant {
namespace {

constexpr uint32_t default_max_tokens = 8000;

void emit_llm_delta(Desktop& desktop, const std::string& request_id, std::string_view delta) {
  desktop.emit("llm", fmt::format(R"({{"requestId":{},"delta":{}}})", json_text(request_id), json_text(delta)));
}

}  // namespace

std::string llm_chat(Assistant& assistant, const std::string& request_id, Provider provider, std::string system,
                     std::vector<Message> messages, std::optional<uint32_t> max_tokens, std::optional<bool> json_mode) {
  const Job job = assistant.app.jobs.register_job(request_id);
  const ChatRequest request{
      .provider = std::move(provider),
      .system = std::move(system),
      .messages = std::move(messages),
      .max_tokens = max_tokens.value_or(default_max_tokens),
      .json_mode = json_mode.value_or(false),
      .cancel = job.cancel_flag(),
  };
  const auto on_piece = [&](std::string_view piece) { emit_llm_delta(assistant.app.desktop, request_id, piece); };
  if (request.provider.protocol == Protocol::local_agent) {
    return agent_chat(assistant.tools, assistant.warm_agents, request, on_piece);
  }
  return llm_stream_chat(assistant, request, on_piece);
}

}  // namespace vorlane::assistant
