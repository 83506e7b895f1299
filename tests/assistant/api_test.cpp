#include "assistant/opencode_session.h"
#include "assistant/provider.h"
#include "support/app_fixture.h"

namespace vorlane::test {
namespace {

constexpr const char* key = "sk-0123456789";
constexpr const char* chat_route = "models.example/v1/chat/completions";
constexpr const char* hello = "data: {\"choices\":[{\"delta\":{\"content\":\"hello\"}}]}\n\n";

class Api : public AppTest {
 protected:
  void store_key() { credentials.write("maker", key); }
  void use_anthropic() { provider.update({{"protocol", "anthropic"}, {"baseUrl", ""}}); }

  Json question(const Json& more = Json::object()) const {
    Json arguments = R"({"requestId":"r1","system":"","messages":[{"role":"user","content":"hi"}]})"_json;
    arguments["provider"] = provider;
    arguments.update(more);
    return arguments;
  }

  Json provider = {{"id", "maker"}, {"protocol", "CLI"}, {"baseUrl", "https://models.example/v1"}, {"model", "m"}};
};

TEST(Provider, FindsItsAddressesFromWhateverBaseWasPasted) {
  using enum assistant::Protocol;
  const std::tuple<assistant::Protocol, std::string, std::string, std::string> cases[] = {
      {openai, " h/v1// ", "h/v1/chat/completions", "h/v1/models"},
      {openai, "h/chat/completions/", "h/chat/completions", "h/models"},
      {anthropic, "h", "h/v1/messages", "h/v1/models?limit=100"},
      {anthropic, "h/v1", "h/v1/messages", "h/v1/models?limit=100"},
      {anthropic, "h/v1/messages/", "h/v1/messages", "h/v1/models?limit=100"},
      {anthropic, "h/relay/messages", "h/relay/messages", "h/relay/v1/models?limit=100"},
  };
  for (const auto& [protocol, base, chat, models] : cases) {
    const assistant::Provider provider{.protocol = protocol, .base_url = base};
    EXPECT_EQ(provider.chat_address(), chat);
    EXPECT_EQ(provider.models_address(), models);
  }
}

TEST_F(Api, AsksAnOpenAiCompatibleServerWithTheKeyWhenThereIsOne) {
  outside.serve(chat_route, hello);
  EXPECT_EQ(call("llm_chat", question()), "hello");
  EXPECT_THAT(desktop.events("llm"), ElementsAre(R"({"requestId":"r1","delta":"hello"})"_json));
  store_key();
  call("llm_chat", question());

  const auto sent = outside.requests();
  EXPECT_EQ(parse_json(sent[0].body), R"({"model":"m","stream":true,"max_tokens":8000,
      "messages":[{"role":"system","content":""},{"role":"user","content":"hi"}]})"_json);
  EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
  EXPECT_EQ(sent[0].header("Authorization"), std::nullopt);
  EXPECT_EQ(sent[0].header("x-opencode-session"), std::nullopt);
  EXPECT_EQ(sent[1].header("Authorization"), std::string("Bearer ") + key);
}

TEST_F(Api, AsksAnthropicOnlyWithAKeyAndOnlyOnce) {
  use_anthropic();
  outside.serve("api.anthropic.com/v1/messages", "use max_completion_tokens", 400);
  EXPECT_EQ(rejection("llm_chat", question()), "请先在设置里填写 API Key");
  store_key();
  EXPECT_EQ(rejection("llm_chat", question({{"maxTokens", 5}, {"jsonMode", true}})),
            "模型服务出错（400）：use max_completion_tokens");

  const auto sent = outside.requests();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(
      parse_json(sent[0].body),
      R"({"model":"m","stream":true,"max_tokens":5,"system":"","messages":[{"role":"user","content":"hi"}]})"_json);
  EXPECT_EQ(sent[0].header("x-api-key"), key);
  EXPECT_EQ(sent[0].header("anthropic-version"), "2023-06-01");
}

TEST_F(Api, GivesWayOnTheTokenFieldAndThenOnTheJsonFormat) {
  outside.serve(chat_route, "No JSON Mode; use Max_Completion_Tokens", 400);
  EXPECT_THAT(rejection("llm_chat", question({{"jsonMode", true}})), StartsWith("模型服务出错（400）："));

  std::vector<Json> options;
  for (const auto& request : outside.requests()) {
    Json& body = options.emplace_back(parse_json(request.body));
    for (const char* member : {"model", "messages", "stream"}) body.erase(member);
  }
  EXPECT_EQ(Json(options), R"([{"max_tokens":8000,"response_format":{"type":"json_object"}},
      {"max_completion_tokens":8000,"response_format":{"type":"json_object"}},{"max_completion_tokens":8000}])"_json);
}

TEST_F(Api, ExplainsARefusalAndNeverQuotesTheKey) {
  store_key();
  const std::string page = "页" + std::string(195, '.');
  const std::tuple<int, std::string, std::string> cases[] = {
      {401, R"({"error":{"message":"bad sk\u002d0123456789"},"message":"x"})", "API Key 无效或没有权限：bad ***"},
      {403, "", "API Key 无效或没有权限："},
      {404, R"({"error":"gone","message":"x"})", "模型或地址不存在：gone"},
      {429, R"({"error":{},"message":"slow"})", "请求太频繁或额度不足：slow"},
      {503, page + key + "tail", "模型服务出错（503）：" + page + "***t"},
      {200,
       R"(data: {"error":{"message":"sk-0123456789 expired"}})"
       "\n",
       "模型服务出错：*** expired"},
  };
  for (const auto& [status, body, expected] : cases) {
    outside.serve(chat_route, body, status);
    EXPECT_EQ(rejection("llm_chat", question()), expected);
  }
}

TEST_F(Api, TellsAServerThatIsNotThereFromOneThatBreaksOff) {
  outside.on(chat_route, [&](const auto&) {
    return net::ServerResponse{.body = net::StreamedBody{.next_chunk = [&, first = true]() mutable -> std::string {
                                 if (std::exchange(first, false)) return hello;
                                 EXPECT_TRUE(eventually([&] { return !desktop.events("llm").empty(); }));
                                 throw Error("broken");
                               }}};
  });
  EXPECT_THAT(rejection("llm_chat", question()), StartsWith("连接中断："));
  for (const char* base : {dead_address, ""}) {
    provider["baseUrl"] = base;
    EXPECT_THAT(rejection("llm_chat", question()), StartsWith("连不上模型服务："));
  }
  EXPECT_FALSE(state().jobs.is_job_running("r1"));
}

TEST_F(Api, StreamsUntilItIsStoppedOrToldThatNothingFollows) {
  const auto send_and_hang = [&](const std::string& text) {
    outside.on(chat_route, [this, text](const auto&) {
      return net::ServerResponse{.body = outside.stream({text}, StandIn::Then::hang)};
    });
  };
  send_and_hang(hello);
  auto answer = start_call("llm_chat", question());
  ASSERT_TRUE(eventually([&] { return desktop.events("llm").size() == 1; }));
  call("cancel_job", {{"id", "r1"}});
  EXPECT_EQ(error_of([&] { answer.get(); }), "已停止");

  send_and_hang(hello + std::string("data: [DONE]\n"));
  EXPECT_EQ(call("llm_chat", question()), "hello");
}

TEST_F(Api, KeepsOneSessionIdForTheOpenCodeRelayAcrossRuns) {
  provider["baseUrl"] = "https://opencode.ai/zen/go/v1";
  outside.serve("/zen/go/v1/chat/completions", hello);
  call("llm_chat", question());
  quit();
  call("llm_chat", question());

  const auto id = credentials.read("opencode-session");
  EXPECT_EQ(id.value().size(), 36);
  for (const auto& request : outside.requests()) EXPECT_EQ(request.header("x-opencode-session"), id);
}

TEST_F(Api, HasASessionIdEvenWhenTheUserLeavesTheKeyringLocked) {
  struct LockedKeyring final : platform::CredentialStore {
    std::optional<std::string> read(const std::string&) override { return std::nullopt; }
    void write(const std::string&, const std::string&) override { throw Cancelled(); }
    void erase(const std::string&) override {}
  } keyring;
  app::Application locked({.launch = setup.launch, .desktop = desktop, .credentials = keyring, .page_ports = {0, 0}});
  EXPECT_EQ(assistant::OpenCodeSession(locked.state()).opencode_session_id().size(), 36);
}

TEST_F(Api, ListsModelsSortedAndEachOnce) {
  const std::pair<std::string, Json> cases[] = {
      {R"({"data":[{"id":"b"},{"id":"a","name":"x"},{"id":"a"},{"name":"Z"},"c",{}],"models":[{"id":"y"}]})",
       {"Z", "a", "b"}},
      {R"({"data":1,"models":[{"name":"n"}]})", Json::array({"n"})},
      {"<html>", Json::array()},
  };
  for (const auto& [body, expected] : cases) {
    outside.serve("models.example/v1/models", body);
    EXPECT_EQ(call("list_models", {{"provider", provider}}), expected);
  }
}

TEST_F(Api, SaysWhyThereIsNoModelList) {
  use_anthropic();
  EXPECT_EQ(rejection("list_models", {{"provider", provider}}), "获取模型列表失败（404 Not Found）");
  EXPECT_EQ(outside.requests().at(0).header("x-api-key"), "");
  outside.serve("api.anthropic.com/v1/models", "", 599);
  EXPECT_EQ(rejection("list_models", {{"provider", provider}}), "获取模型列表失败（599 <unknown status code>）");

  quit();
  setup.assistant_limits.provider_models = 50ms;
  outside.on("api.anthropic.com/v1/models", [&](const auto&) -> net::ServerResponse { outside.hang(); });
  EXPECT_THAT(rejection("list_models", {{"provider", provider}}), HasSubstr("timed out"));
}

}  // namespace
}  // namespace vorlane::test
