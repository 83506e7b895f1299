#include "assistant/agent_fixture.h"

namespace vorlane::test {
namespace {

using WarmAgents = AgentTest;

TEST_F(WarmAgents, OneProcessServesEveryQuestionFromWarmingOn) {
  const AgentTool gemini = plant("gemini");
  const AgentTool claude = plant("claude");
  plant("kimi", R"({"on":{"start":[{"exit":1}]}})");
  for (const char* kind : {"gemini", "gemini", "claude", "kimi", "codex", "nobody"}) {
    EXPECT_EQ(call("warm_agent", {{"kind", kind}}), nullptr);
  }
  EXPECT_EQ(gemini.processes(), 1);
  EXPECT_EQ(ask("gemini"), "Hello there");
  EXPECT_EQ(ask("gemini", R"({"system":"Other.","provider":{"model":"pro"}})"), "Hello there");
  EXPECT_EQ(gemini.log("started").size(), 1);
  EXPECT_THAT(gemini.received("session/set_model"), IsEmpty());
  EXPECT_THAT(claude.log("started"), IsEmpty());
}

TEST_F(WarmAgents, AThirdQuestionWaitsForOneOfTwoProcesses) {
  const AgentTool codex =
      plant("codex", R"({"on":{"turn/start":[{"reply":{}},{"say":"a"},{"waitFor":"go"},{"finish":true}]}})");
  std::vector<std::future<Json>> answers;
  for (int count = 0; count < 3; ++count) answers.push_back(start_call("llm_chat", question("codex")));
  ASSERT_TRUE(eventually([&] { return pieces().size() == 2; }));

  auto impatient = start_call("llm_chat", question("codex", R"({"requestId":"r2"})"));
  ASSERT_TRUE(eventually([&] { return state().jobs.is_job_running("r2"); }));
  call("cancel_job", {{"id", "r2"}});
  EXPECT_EQ(error_of([&] { impatient.get(); }), "已取消");

  codex.signal("go");
  for (auto& answer : answers) EXPECT_EQ(answer.get(), "a");
  EXPECT_EQ(codex.log("started").size(), 2);
}

TEST_F(WarmAgents, ClaudeIsReplacedAfterSixTurnsAndForAnotherBriefing) {
  const AgentTool claude = plant("claude");
  for (int turn = 0; turn < 6; ++turn) ask("claude");
  EXPECT_EQ(claude.log("started").size(), 1);
  EXPECT_EQ(claude.processes(), 0);

  ask("claude");
  ask("claude", R"({"system":"Other."})");
  ask("claude", R"({"system":"Other.","provider":{"model":"opus"}})");
  EXPECT_EQ(claude.log("started").size(), 4);
  EXPECT_EQ(claude.processes(), 1);
}

TEST_F(WarmAgents, TheReaperClosesOnlyWhatHasBeenIdleTooLong) {
  const AgentTool codex = plant("codex");
  setup.assistant_limits.reaper_period = 1ms;
  for (int turn = 0; turn < 20; ++turn) ask("codex");
  EXPECT_EQ(codex.log("started").size(), 1);

  quit();
  setup.assistant_limits.idle = 1ms;
  EXPECT_EQ(ask("codex"), "Hello there");
  EXPECT_TRUE(eventually([&] { return codex.processes() == 0; }));
}

}  // namespace
}  // namespace vorlane::test
