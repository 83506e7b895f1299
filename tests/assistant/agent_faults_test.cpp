#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <set>

#include "assistant/agent_fixture.h"

namespace vorlane::test {
namespace {

constexpr const char* overdue = "本机 AI 超过 5 分钟没有答完";

/// Each as its number and what it points at, so that a number given again to something else counts as new.
std::set<std::string> open_descriptors() {
  std::set<std::string> descriptors;
  for (const Path& entry : platform::list_folder("/proc/self/fd")) {
    std::error_code gone;  // such as the listing's own, closed by now
    const Path target = std::filesystem::read_symlink(entry, gone);
    if (!gone) descriptors.insert(entry.filename().string() + " -> " + target.string());
  }
  return descriptors;
}

/// Those open now that were not before. A library may close one of its own meanwhile.
std::vector<std::string> opened_since(const std::set<std::string>& before) {
  std::vector<std::string> added;
  std::ranges::set_difference(open_descriptors(), before, std::back_inserter(added));
  return added;
}

/// An orphan stays a zombie where nothing reaps it. One with threads shows as a zombie once its first thread has
/// ended, so the count of its threads tells when it is gone.
bool is_running(const Json& process_id) {
  std::ifstream file("/proc/" + json_text(process_id) + "/status");
  const std::string status(std::istreambuf_iterator<char>(file), {});
  return !status.empty() && !(contains(status, "State:\tZ") && contains(status, "Threads:\t1\n"));
}

class AgentFaults : public AgentTest {
 protected:
  /// Made for the run under a random name, since the environment names no runtime folder.
  Path private_folder() const {
    for (const Path& entry : platform::list_folder(home.path())) {
      if (entry.filename().string().starts_with("vorlane-")) return entry;
    }
    return {};
  }

  /// Asks, and sees that nothing is left of the tool afterwards.
  void expect_failure(const std::string& kind, const std::string& steps, const std::string& text,
                      std::string_view changes = "{}") {
    SCOPED_TRACE(steps.substr(0, 100));
    const AgentTool tool = plant(kind, R"({"on":{)" + steps + "}}");
    application();
    const std::set<std::string> descriptors = open_descriptors();
    EXPECT_EQ(ask(kind, changes), text);
    EXPECT_EQ(tool.processes(), 0);
    for (const Json& helper : tool.log("helper")) EXPECT_TRUE(eventually([&] { return !is_running(helper); }));
    EXPECT_THAT(opened_since(descriptors), IsEmpty());
    EXPECT_THAT(names_in(private_folder()), ElementsAre("vorlane-agent"));
  }
};

TEST_F(AgentFaults, AToolThatCannotBeHadIsNamed) {
  EXPECT_EQ(ask("Codex"), "未知的本机 AI");
  home.write("tools/codex", "not executable");
  EXPECT_EQ(ask("codex"), "没有找到 Codex，请在设置里点「重新检测」");

  const Path broken = home.write("tools/codex", "#!/nowhere\n");
  std::filesystem::permissions(broken, std::filesystem::perms::owner_all);
  // More often than there are places for it, so that a place that was not given back would show.
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(ask("codex"), "无法启动 " + broken.string());
  EXPECT_FALSE(state().jobs.is_job_running("r1"));
}

TEST_F(AgentFaults, AToolThatVanishesLeavesItsLastWords) {
  const std::string last_words = std::string(200'000, '.') + "\\n" + std::string(300, 'x') + "\\r\\n \\n";
  expect_failure("codex", R"("start":[{"complain":")" + last_words + R"("},{"exit":1}])",
                 "本机 AI 意外退出：" + std::string(200, 'x'));
  expect_failure("claude", R"("user":[{"say":"a"},{"complain":"崩溃"},{"exit":1}])", "本机 AI 意外退出：崩溃");
  expect_failure("kimi", R"("session/prompt":[{"startHelper":true},{"exit":0}])", "本机 AI 意外退出：");
}

TEST_F(AgentFaults, AToolThatHangsOrFloodsRunsOutOfTime) {
  setup.assistant_limits.codex_greeting = 300ms;
  setup.assistant_limits.turn = 300ms;
  expect_failure("codex", R"("initialize":[{"startHelper":true}])", "initialize 超时");
  expect_failure("codex", R"("initialize":[{"flood":"{}\n"}])", "initialize 超时");
  expect_failure("qwen", R"("session/prompt":[])", overdue);
  expect_failure("qwen", R"("session/prompt":[{"flood":"{}\n"}])", overdue);

  const Json more_than_a_pipe_holds = {{"messages", {{{"role", "user"}, {"content", std::string(1 << 20, 'q')}}}}};
  expect_failure("claude", R"("start":[{"waitFor":"ever"}])", overdue, json_text(more_than_a_pipe_holds));
}

TEST_F(AgentFaults, ALineWithoutEndCountsAsTheEndOfTheTool) {
  expect_failure("claude", R"("user":[{"flood":"xxxxxxxxxxxxxxxx"}])", "本机 AI 意外退出：");
}

TEST_F(AgentFaults, AToolThatStopsReadingIsEndedAndTheNextQuestionStartsAnother) {
  setup.assistant_limits.turn = 20s;
  // Each of these asks for an answer, which the tool will never read.
  const std::string deaf =
      R"({"stopReading":true},{"flood":"{\"id\":1,\"method\":\"session/request_permission\",\"params\":{}}\n"}])";
  const std::vector<std::pair<std::string, std::string>> turns = {
      {"qwen", R"("session/prompt":[)"},
      {"codex", R"("turn/start":[{"reply":{}},)"},
  };
  for (const auto& [kind, turn] : turns) {
    expect_failure(kind, turn + deaf, "本机 AI 不再读取 Vorlane 发给它的消息");
    const AgentTool fresh = plant(kind);
    EXPECT_EQ(ask(kind), "Hello there");
  }
}

TEST_F(AgentFaults, AToolThatEndedWhileIdleIsNotHandedOut) {
  for (const std::string kind : {"claude", "codex", "qwen"}) {
    SCOPED_TRACE(kind);
    const AgentTool tool = plant(kind);
    EXPECT_EQ(ask(kind), "Hello there");
    const int idle = tool.process_ids().back();
    kill(idle, SIGKILL);
    ASSERT_TRUE(eventually([&] { return !is_running(idle); }));
    EXPECT_EQ(ask(kind), "Hello there");
    EXPECT_EQ(tool.process_ids().size(), 2);
  }
}

TEST_F(AgentFaults, AFolderThatOthersPreparedNeitherStopsTheToolsNorReceivesTheirFiles) {
  const Path guessable = home.path() / fmt::format("vorlane-{}", geteuid());
  const Path elsewhere = home.path() / "elsewhere";
  platform::create_private_folder(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, guessable);
  platform::create_private_folder(home.path() / "run");
  platform::create_folders(home.path() / "shared");
  std::filesystem::permissions(home.path() / "shared", std::filesystem::perms::all);

  struct Case {
    std::string runtime_folder;
    Path expected;  // Empty for one made fresh.
  };
  const std::vector<Case> cases = {{"", {}}, {"run", home.path() / "run/vorlane"}, {"shared", {}}};
  for (const auto& [runtime_folder, expected] : cases) {
    SCOPED_TRACE(runtime_folder);
    quit();
    setup.launch.environment = home.environment();
    if (!runtime_folder.empty()) {
      setup.launch.environment = setup.launch.environment.with("XDG_RUNTIME_DIR", home.path() / runtime_folder);
      // Now a folder that anyone can write to.
      std::filesystem::remove(guessable);
      platform::create_folders(guessable);
      std::filesystem::permissions(guessable, std::filesystem::perms::all);
    }
    const AgentTool claude = plant("claude");
    EXPECT_EQ(ask("claude"), "Hello there");

    const Json started = claude.log("started").at(0);
    const Path temporary = Path(started["folder"].get<std::string>()).parent_path();
    if (expected.empty()) {
      EXPECT_EQ(temporary.parent_path(), home.path());
      EXPECT_THAT(temporary.filename().string(), StartsWith("vorlane-"));
      EXPECT_NE(temporary, guessable);
    } else {
      EXPECT_EQ(temporary, expected);
    }
    const Json& arguments = started["args"];
    const auto system_file = std::find(arguments.begin(), arguments.end(), "--system-prompt-file");
    ASSERT_NE(system_file, arguments.end());
    EXPECT_EQ(Path(std::next(system_file)->get<std::string>()).parent_path(), temporary);
    struct stat status{};
    ASSERT_EQ(lstat(temporary.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & ALLPERMS, S_IRWXU);
    EXPECT_EQ(status.st_uid, geteuid());
  }
  EXPECT_THAT(names_in(elsewhere), IsEmpty());
  EXPECT_THAT(names_in(guessable), IsEmpty());
}

TEST_F(AgentFaults, ASystemTextThatACrashLeftBehindIsRemoved) {
  plant("claude");
  // The runtime folder, unlike a fresh one, is where the last run wrote.
  const Path folder = home.path() / "run/vorlane";
  platform::create_private_folder(folder.parent_path());
  platform::create_private_folder(folder);
  setup.launch.environment = setup.launch.environment.with("XDG_RUNTIME_DIR", folder.parent_path());
  const Path recent = home.write(folder / "recent", "of another instance");
  const Path old = home.write(folder / "old", "abandoned");
  std::filesystem::last_write_time(old, std::filesystem::last_write_time(old) - 24h);
  ask("claude");
  EXPECT_TRUE(platform::is_file(recent));
  EXPECT_FALSE(platform::is_file(old));
}

}  // namespace
}  // namespace vorlane::test
