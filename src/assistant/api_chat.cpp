#include "assistant/api_chat.h"

#include "assistant/chat_body.h"
#include "assistant/chat_stream.h"
#include "base/attempt.h"
#include "base/utf8.h"
#include "core/api_keys.h"
#include "manifest/addresses.h"
#include "net/complaints.h"

namespace vorlane::assistant {
namespace {

Error status_error(int status, std::string_view body) {
  const std::string detail = net::complaint_in(body).value_or(std::string(first_characters(body, 200)));
  if (status == 401 || status == 403) return Error("API Key 无效或没有权限：{}", detail);
  if (status == 404) return Error("模型或地址不存在：{}", detail);
  if (status == 429) return Error("请求太频繁或额度不足：{}", detail);
  return Error("模型服务出错（{}）：{}", status, detail);
}

net::Response post(Assistant& assistant, const ChatRequest& request, const std::string& key, const ChatBody& body) {
  const Provider& provider = request.provider;
  net::Headers headers = provider.key_headers(key);
  headers.push_back({"Content-Type", "application/json"});
  if (provider.protocol == Protocol::openai && contains(provider.base_url, manifest::opencode_relay_domain)) {
    headers.push_back({"x-opencode-session", assistant.opencode_session.opencode_session_id()});
  }
  try {
    return assistant.app.network.http_client().send({
        .method = net::Method::post,
        .url = provider.chat_address(),
        .headers = std::move(headers),
        .body = body.text(),
        .cancel = request.cancel,
    });
  } catch (const net::NetworkError& failure) {
    throw Error("连不上模型服务：{}", failure.what());
  }
}

net::Response post_until_accepted(Assistant& assistant, const ChatRequest& request, const std::string& key) {
  ChatBody body(request);
  while (true) {
    net::Response response = post(assistant, request, key, body);
    if (response.ok()) return response;
    // Hidden here already, because shortening the complaint could leave half a key.
    const std::string complaint = net::without_key(attempt([&] { return response.text(); }).value_or(""), key);
    if (!body.adapt_to_refusal(response.status(), complaint)) throw status_error(response.status(), complaint);
  }
}

}  // namespace

std::string llm_stream_chat(Assistant& assistant, const ChatRequest& request, const PieceHandler& on_piece) {
  const Protocol protocol = request.provider.protocol;
  const auto stored_key = get_api_key(assistant.app, request.provider.id);
  if (!stored_key && protocol == Protocol::anthropic) throw Error("请先在设置里填写 API Key");
  const std::string key = stored_key.value_or("");
  try {
    return read_chat_stream(post_until_accepted(assistant, request, key), protocol, on_piece);
  } catch (const Cancelled&) {
    throw Error("已停止");
  } catch (const Error& failure) {
    throw Error(net::without_key(failure.what(), key));
  }
}

}  // namespace vorlane::assistant
