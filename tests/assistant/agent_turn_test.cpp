#include "assistant/agent_fixture.h"
#include "assistant/agents/advice.h"

namespace vorlane::test {
namespace {

using AgentTurn = AgentTest;

TEST_F(AgentTurn, ClaudeGetsALongSystemTextInAPrivateFileThatGoesWithIt) {
  const AgentTool claude = plant("claude");
  Json arguments = question("claude", R"({"provider":{"model":"$HOME; opus"},"jsonMode":true,
      "messages":[{"role":"user","content":"a"},{"role":"assistant","content":"b"},{"role":"x","content":"c"}]})");
  arguments["system"] = std::string(400'000, 's');
  EXPECT_EQ(call("llm_chat", arguments), "Hello there");
  EXPECT_THAT(pieces(), ElementsAre("Hello", " there"));

  const Json start = claude.log("started").at(0);
  const std::string file = text_at(start, "args", 12).value();
  EXPECT_EQ(start["args"], Json({"-p", "--input-format", "stream-json", "--output-format", "stream-json", "--verbose",
                                 "--include-partial-messages", "--tools", "", "--strict-mcp-config",
                                 "--no-session-persistence", "--system-prompt-file", file, "--model", "$HOME; opus"}));
  EXPECT_TRUE(start["system"] == arguments["system"]);
  EXPECT_EQ(text_at(claude.log("received").at(0), "message", "content"),
            "以下是到目前为止的对话，请回答最后一个问题。\n\n【用户】\na\n\n【助手】\nb\n\n【用户】\nc\n\n"
            "\n\n(Answer with the JSON only, no Markdown fences, no other text.)");

  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
  application().prepare_to_leave();
  EXPECT_FALSE(platform::is_file(file));
  EXPECT_EQ(claude.processes(), 0);
}

TEST_F(AgentTurn, CodexIsGreetedAskedInAReadOnlyThreadWithoutTheListenersMcpServersAndRefusedAnyAction) {
  const AgentTool codex = plant("codex", R"({"on":{"start":[{"bytes":"banner \u00ff\n\n[1]\n"}],
      "config/read":[{"reply":{"config":{"mcp_servers":{"files":{"command":"serve"},"shell":{"enabled":true}}}}}],
      "turn/start":[
      {"reply":{}}, {"ask":"item/commandExecution/requestApproval"},
      {"send":{"method":"item/agentMessage/delta","params":{"threadId":"earlier","delta":"stale"}}},
      {"say":"好"}, {"bytes":"{\"method\":\"item/agentMessage/delta\",\"params\":{\"delta\":\"\u00ff\"}}\r\n"},
      {"send":{"method":"item/completed","params":{"item":{"type":"agentMessage","text":"again"}}}},
      {"finish":true}]}})");
  EXPECT_EQ(ask("codex", R"({"provider":{"model":"Default"}})"), "好\uFFFD");

  Json expected = R"([
      {"id":1,"method":"initialize","params":{"clientInfo":{"name":"vorlane","title":"Vorlane","version":"0.2.8"}}},
      {"method":"initialized","params":{}},
      {"id":2,"method":"config/read","params":{"includeLayers":true}},
      {"id":3,"method":"configRequirements/read","params":{}},
      {"id":4,"method":"thread/start","params":{"sandbox":"read-only","approvalPolicy":"never","ephemeral":true,
          "baseInstructions":"Be brief.","model":"Default",
          "config":{"mcp_servers":{"files":{"enabled":false},"shell":{"enabled":false}}}}},
      {"id":5,"method":"turn/start",
          "params":{"threadId":"conversation-1","input":[{"type":"text","text":"Why?"}],"effort":"low"}},
      {"id":"asked","error":{"code":-32601,"message":"Vorlane 不允许本机 AI 执行操作"}}])"_json;
  expected[2]["params"]["cwd"] = expected[4]["params"]["cwd"] = codex.log("started").at(0)["folder"];
  for (Json& message : expected) message["jsonrpc"] = "2.0";
  EXPECT_EQ(Json(codex.log("received")), expected);
}

TEST_F(AgentTurn, AnAcpToolIsGivenItsModelEitherWayAndDeniedPermissions) {
  const AgentTool qwen = plant("qwen", R"({"on":{
      "session/set_config_option":[{"refuse":{}}], "session/set_model":[{"refuse":{}}], "session/prompt":[
      {"ask":"session/request_permission"}, {"ask":"fs/read_text_file"}, {"send":{"id":"5","result":{}}},
      {"send":{"method":"session/update","params":{"sessionId":"earlier",
          "update":{"sessionUpdate":"agent_message_chunk","content":{"type":"text","text":"stale"}}}}},
      {"send":{"method":"session/update","params":{"sessionId":"conversation-1",
          "update":{"sessionUpdate":"agent_thought_chunk","content":{"type":"text","text":"hm"}}}}},
      {"say":"early"}, {"finish":" and late"}, {"exit":0}]}})");
  EXPECT_EQ(ask("qwen", R"({"provider":{"model":"max"}})"), "early and late");

  Json expected = R"([
      {"id":1,"method":"initialize","params":{"protocolVersion":1,"clientInfo":{"name":"vorlane","version":"0.2.8"},
          "clientCapabilities":{"fs":{"readTextFile":false,"writeTextFile":false},"terminal":false}}},
      {"id":2,"method":"session/new","params":{"mcpServers":[]}},
      {"id":3,"method":"session/set_config_option",
          "params":{"sessionId":"conversation-1","configId":"model","value":"max"}},
      {"id":4,"method":"session/set_model","params":{"sessionId":"conversation-1","modelId":"max"}},
      {"id":5,"method":"session/prompt",
          "params":{"sessionId":"conversation-1","prompt":[{"type":"text","text":"Be brief.\n\n---\n\nWhy?"}]}},
      {"id":"asked","result":{"outcome":{"outcome":"cancelled"}}},
      {"id":"asked","error":{"code":-32601,"message":"not supported"}}])"_json;
  expected[1]["params"]["cwd"] = qwen.log("started").at(0)["folder"];
  for (Json& message : expected) message["jsonrpc"] = "2.0";
  EXPECT_EQ(Json(qwen.log("received")), expected);
}

TEST_F(AgentTurn, AntigravityFindsItsAgentInTheWorkingFolderAndTheProxyInItsEnvironment) {
  const AgentTool agy = plant("agy");
  call("set_settings", R"({"settings":{"proxy":"http://127.0.0.1:7890"}})"_json);
  EXPECT_EQ(ask("cli-antigravity", R"({"system":""})"), "Hello there");

  const Json start = agy.log("started").at(0);
  const Path folder = start["folder"].get<std::string>();
  EXPECT_EQ(platform::read_file(folder / ".agents/agents/vorlane/agent.md").value().size(), 216);
  EXPECT_EQ(start["environment"]["HTTPS_PROXY"], "http://127.0.0.1:7890");
  EXPECT_THAT(text_at(start, "environment", "PATH").value(), HasSubstr(home.path() / ".local/bin"));
  EXPECT_EQ(text_at(agy.received("session/prompt").at(0), "params", "prompt", 0, "text"), "Why?");
  EXPECT_THAT(agy.received("session/set_config_option"), IsEmpty());
}

TEST_F(AgentTurn, ToolsThatCouldActAreTurnedOffForTheRunWhateverTheListenerConfigured) {
  const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
      {"codex", "codex", {"features.shell_tool=false", "features.view_image=false", "web_search=disabled"}},
      {"qwen", "qwen", {"--approval-mode", "default", "--exclude-tools", "--allowed-mcp-server-names"}},
      {"gemini", "gemini", {"--approval-mode", "default", "--admin-policy", "--policy", "--extensions", "none"}},
      {"opencode", "opencode", {}},
  };
  for (const auto& [kind, name, switches] : cases) {
    const AgentTool tool = plant(name);
    EXPECT_EQ(ask(kind), "Hello there") << kind;
    const Json start = tool.log("started").at(0);
    const auto args = start["args"].get<std::vector<std::string>>();
    EXPECT_THAT(args, testing::IsSupersetOf(switches)) << kind;
    const auto value_of = [&](std::string_view flag) {
      const auto found = std::ranges::find(args, flag);
      return found == args.end() || found + 1 == args.end() ? std::optional<std::string>() : *(found + 1);
    };
    if (kind == "qwen") {
      EXPECT_THAT(value_of("--exclude-tools").value_or(""),
                  testing::AllOf(HasSubstr("run_shell_command"), HasSubstr("web_fetch"), HasSubstr("read_file")));
      EXPECT_EQ(value_of("--allowed-mcp-server-names"), "");
      const auto system = text_at(start, "environment", "QWEN_CODE_SYSTEM_SETTINGS_PATH").value_or("");
      EXPECT_EQ(parse_json(platform::read_file(system).value_or("{}"))["tools"]["discoveryCommand"], "");
    }
    if (kind == "gemini") {
      const auto policy = platform::read_file(value_of("--policy").value_or(""));
      EXPECT_THAT(policy.value_or(""), testing::AllOf(HasSubstr("toolName = \"*\""), HasSubstr("decision = \"deny\"")));
      EXPECT_EQ(value_of("--admin-policy"), value_of("--policy"));
      EXPECT_EQ(value_of("--allowed-mcp-server-names"), "none");
      const Path folder = start["folder"].get<std::string>();
      const Json settings = parse_json(platform::read_file(folder / ".gemini/settings.json").value_or("{}"));
      EXPECT_EQ(settings["tools"]["core"], Json::array());
      EXPECT_EQ(settings["skills"]["enabled"], false);
      EXPECT_EQ(text_at(start, "environment", "GEMINI_CLI_TRUST_WORKSPACE"), "true");
    }
    if (kind == "opencode") {
      const Json denied = parse_json(text_at(start, "environment", "OPENCODE_PERMISSION").value_or("{}"));
      for (const char* permission : {"*", "bash", "edit", "webfetch", "task"}) EXPECT_EQ(denied[permission], "deny");
      const Json configuration = parse_json(text_at(start, "environment", "OPENCODE_CONFIG_CONTENT").value_or("{}"));
      const std::string agent = configuration.value("default_agent", "build");
      EXPECT_THAT(agent, testing::StartsWith("vorlane-"));
      EXPECT_EQ(configuration["agent"][agent].value("mode", ""), "primary");
      EXPECT_EQ(configuration["agent"][agent]["permission"], denied);
      EXPECT_EQ(text_at(start, "environment", "OPENCODE_DISABLE_PROJECT_CONFIG"), "1");
      const Json chosen = tool.received("session/set_mode").at(0);
      EXPECT_EQ(text_at(chosen, "params", "modeId"), agent);
      EXPECT_LT(chosen["id"], tool.received("session/prompt").at(0)["id"]);
    }
    quit();
  }
}

TEST_F(AgentTurn, EndsAsTheToolSays) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"claude", R"("user":[{"send":{"type":"result","result":"whole"}}])", "whole"},
      {"claude", R"("user":[{"send":{"type":"result","is_error":true}}])", "Claude Code 出错"},
      {"claude", R"("user":[{"send":{"type":"result","is_error":true,"result":"Not logged in"}}])",
       "Claude Code 需要登录：在终端运行 claude 完成登录后，回到 Vorlane 点「重新检测」"},
      {"codex", R"("initialize":[{"refuse":{"message":"quota"}}])", "quota"},
      {"codex", R"("thread/start":[{"refuse":{"code":1}}])", R"({"code":1})"},
      {"codex", R"("thread/start":[{"reply":null}])", "Codex 没有返回会话"},
      {"codex", R"("thread/start":[{"reply":{"threadId":"conversation-1"}}])", "Hello there"},
      {"codex", R"("turn/start":[{"reply":{}},
           {"send":{"method":"item/completed","params":{"item":{"type":"agentMessage","text":"whole"}}}},
           {"bytes":"{\"method\":\"turn/completed\"}"},{"exit":0}])",
       "whole"},
      {"codex",
       R"("turn/start":[{"reply":{}},{"send":{"method":"turn/completed","params":{"turn":{"status":"failed"}}}}])",
       "Codex 没有完成回答"},
      {"codex", R"("turn/start":[{"reply":{}},{"send":{"method":"error","params":{"message":"down"}}}])", "down"},
      {"codex", R"("configRequirements/read":[{"reply":{"requirements":{"featureRequirements":{"view_image":true}}}}])",
       "为了安全，Vorlane 没有向 Codex 提问：管理员的设置（requirements.toml）打开了 features.view_image，"
       "它能让 AI 运行命令、读取文件或联网"},
      {"opencode", R"("session/set_mode":[{"refuse":{"message":"no such mode"}}])",
       "为了安全，Vorlane 没有向 OpenCode 提问：它不肯换用 Vorlane 那个不能使用工具的代理"},
      {"kimi", R"("session/new":[{"reply":{}}])", "本机 AI 没有返回会话"},
      {"kimi", R"("session/prompt":[{"refuse":{"message":7}}])", "本机 AI 出错"},
      {"kimi", R"("session/prompt":[{"say":" \n"},{"finish":true}])",
       "Kimi Code 没有给出回答（可能只输出了思考过程，或被中途打断），请重试或换一个模型"},
  };
  for (const auto& [kind, steps, expected] : cases) {
    plant(kind, R"({"on":{)" + steps + "}}");
    EXPECT_EQ(ask(kind), expected) << steps;
    quit();
  }
}

TEST_F(AgentTurn, CancellingTellsTheToolAndStopsIt) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"claude", R"("user":[{"say":"a"}])", ""},
      {"codex", R"("turn/start":[{"reply":{}},{"say":"a"}])", "turn/interrupt"},
      {"gemini", R"("session/prompt":[{"say":"a"}],"session/cancel":[{"exit":0}])", "session/cancel"},
  };
  setup.assistant_limits.cancel_notice = 1min;
  for (const auto& [kind, steps, notice] : cases) {
    const AgentTool tool = plant(kind, R"({"on":{)" + steps + "}}");
    const size_t earlier = pieces().size();
    auto answer = start_call("llm_chat", question(kind));
    ASSERT_TRUE(eventually([&] { return pieces().size() > earlier; }));
    call("cancel_job", {{"id", "r1"}});
    EXPECT_EQ(error_of([&] { answer.get(); }), "已取消");
    EXPECT_EQ(tool.processes(), 0);
    EXPECT_EQ(tool.received(notice).size(), notice.empty() ? 0 : 1) << kind;
  }
}

TEST(AgentAdvice, TakesTheFirstKnownCause) {
  using enum assistant::AgentKind;
  const std::string long_error = "Quota " + std::string(500, '.');
  const std::tuple<assistant::AgentKind, std::string, std::string> cases[] = {
      {gemini, "Login is no longer supported",
       "Google 已不再让个人账号使用 Gemini CLI。个人 Google 账号请改用 Antigravity CLI（agy）；Gemini CLI 只适用于 API "
       "Key 或企业版账号"},
      {opencode, "Model not found", "OpenCode 的默认模型不可用，请在 Vorlane 里为它选一个模型"},
      {antigravity, "quota: LOGIN", "Antigravity CLI 需要登录：在终端运行 agy 完成登录后，回到 Vorlane 点「重新检测」"},
      {antigravity, "429", "Antigravity CLI 暂时拒绝了这次请求（不一定是额度用完），稍后再试：429"},
      {qwen, long_error, "Qwen Code 的订阅额度暂时用完了（请求太频繁或额度不足）：" + long_error.substr(0, 160)},
      {qwen, "Resource exhausted", "Resource exhausted"},
  };
  for (const auto& [kind, error, advice] : cases) EXPECT_EQ(assistant::agent_error_advice(kind, error), advice);
}

}  // namespace
}  // namespace vorlane::test
