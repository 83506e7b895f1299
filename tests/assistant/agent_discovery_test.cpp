#include "assistant/agent_fixture.h"

namespace vorlane::test {
namespace {

class AgentDiscovery : public AgentTest {
 protected:
  /// One member of every tool that is found.
  std::vector<std::string> found(const char* member) {
    std::vector<std::string> values;
    for (const Json& agent : call("local_agents")) values.push_back(agent[member].get<std::string>());
    return values;
  }

  Json probe(const std::string& kind) { return call("probe_agent", {{"kind", kind}}); }
};

TEST_F(AgentDiscovery, ListsTheInstalledToolsInOrderWithTheirVersions) {
  EXPECT_THAT(found("kind"), IsEmpty());
  home.write_script("tools/opencode", "printf ' 1.0 \\r\\nmore' >&2; exit 1");
  home.write_script("tools/agy", "printf '%0100d' 0");
  const Path codex = home.write_script("tools/codex", "echo; echo 2.0");
  EXPECT_THAT(found("kind"), ElementsAre("codex", "antigravity", "opencode"));
  EXPECT_THAT(found("version"), ElementsAre("", std::string(60, '0'), "1.0"));
  EXPECT_EQ(found("path").at(0), codex);
}

TEST_F(AgentDiscovery, GivesUpOnAToolThatNeverEnds) {
  setup.assistant_limits.version = setup.assistant_limits.login_status = 100ms;
  home.write_script("tools/claude", "echo '{}'; sleep 600");
  const Json claude = call("local_agents").at(0);
  EXPECT_EQ(claude["version"], "");
  EXPECT_EQ(claude["login"], "unknown");
}

TEST_F(AgentDiscovery, ReadsLoginsFromFilesAndVariables) {
  for (const std::string name : {"codex", "gemini", "kimi"}) home.write_script("tools/" + name, "");
  platform::create_folders(home.path() / "codex/auth.json");
  EXPECT_THAT(found("login"), ElementsAre("needsLogin", "unknown", "unknown"));

  for (const char* file : {".codex/auth.json", ".gemini/oauth_creds.json", ".kimi/credentials/a"}) home.write(file, "");
  EXPECT_THAT(found("login"), ElementsAre("ready", "ready", "ready"));

  quit();
  platform::remove_quietly(home.path() / ".gemini");
  setup.launch.environment = home.environment().with("CODEX_HOME", home.path() / "codex").with("GEMINI_API_KEY", "");
  EXPECT_THAT(found("login"), ElementsAre("needsLogin", "ready", "ready"));
}

TEST_F(AgentDiscovery, AsksClaudeForItsLogin) {
  const std::pair<std::string, std::string> cases[] = {
      {"log\n{\"loggedIn\":true}", "ready"},
      {R"({"loggedIn":"yes"})", "needsLogin"},
      {R"({"loggedIn":true} bye)", "unknown"},
      {"", "unknown"},
  };
  for (const auto& [output, login] : cases) {
    home.write_script("tools/claude", R"([ "$*" = "auth status --json" ] && echo ')" + output + "'");
    EXPECT_EQ(probe("claude"), login) << output;
  }
}

TEST_F(AgentDiscovery, ProbesAnAcpToolByOpeningAConversation) {
  EXPECT_EQ(error_of([&] { probe("nobody"); }), "未知的本机 AI");
  EXPECT_EQ(error_of([&] { probe("qwen"); }), "没有找到");

  const AgentTool qwen = plant("qwen");
  EXPECT_EQ(probe("qwen"), "ready");
  EXPECT_EQ(qwen.processes(), 0);
  plant("qwen", R"({"loggedIn":false})");
  EXPECT_EQ(probe("qwen"), "needsLogin");
  plant("qwen", R"({"on":{"session/new":[{"refuse":{"message":"disk full"}}]}})");
  EXPECT_EQ(error_of([&] { probe("qwen"); }), "disk full");

  const AgentTool agy = plant("agy");
  EXPECT_EQ(probe("antigravity"), "unknown");
  EXPECT_THAT(agy.log("started"), IsEmpty());
}

TEST_F(AgentDiscovery, ListsModelsFromWhereverTheToolKeepsThem) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"claude", "", "[]"},
      {"codex", R"("model/list":[{"reply":{"data":[{"id":"x","model":"b","name":"y","displayName":"B"},
           {"model":"secret","hidden":true},{"id":"a"},{"name":"no id"}]}}])",
       R"([{"id":"b","name":"B"},{"id":"a","name":"a"}])"},
      {"codex", R"("model/list":[{"reply":{"models":[{"id":"a","name":"A"}]}}])", R"([{"id":"a","name":"A"}])"},
      {"gemini", R"("session/new":[{"reply":{"models":{"availableModels":[{"modelId":"a","name":"A"},{}]},
           "configOptions":[{"id":"model","options":[{"value":"x"}]}]}}])",
       R"([{"id":"a","name":"A"}])"},
      {"opencode", R"("session/new":[{"reply":{"models":{"availableModels":[]},"configOptions":[{"id":"mode"},
           {"category":"model","options":[{"value":"x","options":[{"value":"b","name":"B"}]},{"value":"a"}]},
           {"id":"model","options":[{"value":"y"}]}]}}])",
       R"([{"id":"b","name":"B"},{"id":"a","name":"a"}])"},
      {"kimi", R"("session/new":[{"reply":null}])", "[]"},
  };
  for (const auto& [kind, steps, models] : cases) {
    const AgentTool tool = plant(kind, R"({"on":{)" + steps + "}}");
    EXPECT_EQ(call("agent_models", {{"kind", kind}}), parse_json(models)) << steps;
    EXPECT_EQ(tool.processes(), 0);
  }
}

}  // namespace
}  // namespace vorlane::test
