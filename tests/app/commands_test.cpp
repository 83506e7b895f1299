#include <latch>

#include "app/command_binder.h"
#include "support/app_fixture.h"

namespace vorlane::test {
namespace {

std::string echo(double seconds, std::optional<uint32_t> limit, const std::vector<std::string>& texts) {
  if (seconds < 0) throw std::out_of_range("unexpected \xFF");
  return fmt::format("{} {} {}", seconds, limit.value_or(0), texts.size());
}

std::string outcome_of(const std::string& name, const char* arguments) {
  Tasks tasks;
  app::CommandTable table(tasks);
  app::CommandBinder(table).async("echo", echo, "seconds", "limit", "texts");
  std::string text;
  table.invoke_handler(name, parse_json(arguments), [&](const app::Outcome& outcome) { text = outcome.text; });
  tasks.stop();
  return text;
}

TEST(CommandTable, ReadsArgumentsStrictlyAndNamesTheFirstFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"seconds": 42, "texts": ["a"], "extra": 1})", R"("42 0 1")"},
      {R"({"seconds": 0.5, "limit": null, "texts": []})", R"("0.5 0 0")"},
      {"null", "invalid args `seconds` for command `echo`: command echo missing required key seconds"},
      {R"({"seconds": null})", "invalid args `seconds` for command `echo`: invalid type: null, expected a number"},
      {R"({"seconds": 1, "limit": 5.0})",
       "invalid args `limit` for command `echo`: invalid type: floating-point number, expected an integer"},
      {R"({"seconds": 1, "limit": -1})",
       "invalid args `limit` for command `echo`: invalid value: the integer is out of range"},
      {R"({"seconds": 1, "texts": ["a", 1]})",
       "invalid args `texts` for command `echo`: invalid type: number, expected a string"},
      {R"({"seconds": -1, "texts": []})", "unexpected \uFFFD"},
  };
  for (const auto& [arguments, outcome] : cases) EXPECT_EQ(outcome_of("echo", arguments), outcome);
  EXPECT_EQ(outcome_of("Echo", "{}"), "Command Echo not found");
}

TEST(CommandTable, AsynchronousCallsNeverWaitForEachOther) {
  std::latch all_running(100);
  Tasks tasks;
  app::CommandTable table(tasks);
  app::CommandBinder(table, all_running).async("meet", +[](std::latch& latch) { latch.arrive_and_wait(); });
  std::atomic<int> answered = 0;
  for (int call = 0; call < 100; ++call) table.invoke_handler("meet", {}, [&](auto) { ++answered; });
  tasks.stop();
  EXPECT_EQ(answered, 100);
}

using DesktopCommands = AppTest;

TEST_F(DesktopCommands, OpenOnlyWebMailAndPhoneAddresses) {
  for (const char* url : {"file:///etc/passwd", "/etc", "javascript:1", " https://a.example"}) {
    EXPECT_THAT(rejection("plugin:opener|open_url", {{"url", url}}), StartsWith("Not allowed")) << url;
  }
  call("plugin:opener|open_url", {{"url", "mailto:a@b.example"}});
  call("set_menu_labels", {{"labels", Json::array()}});
  call("set_menu_labels", {{"labels", {"Settings…", "File"}}});
  EXPECT_THAT(desktop.actions(), ElementsAre("open mailto:a@b.example", "menu-labels Settings… | File"));
}

}  // namespace
}  // namespace vorlane::test
