#include <csignal>

#include "base/text.h"
#include "platform/run_process.h"
#include "support/checks.h"
#include "support/temp_folder.h"

namespace vorlane::test {
namespace {

using platform::ChildProcess;
using platform::run_process;

class Process : public testing::Test {
 protected:
  platform::Command script(std::string_view commands, std::vector<std::string> arguments = {}) {
    return {home.write_script("script", commands), std::move(arguments), home.environment(), home.path()};
  }

  /// An orphan can stay a zombie where nothing reaps it, and then has no program any more.
  static bool has_ended(std::string_view id) { return !platform::is_file(fmt::format("/proc/{}/exe", trim(id))); }

  TempFolder home;
};

TEST_F(Process, GetsExactlyItsArgumentsEnvironmentFolderAndThreeStreams) {
  const auto inheritable = platform::Descriptor(dup2(STDIN_FILENO, 77));
  const auto result = run_process(script(
      R"(printf '%s\n' "$1" "$HOME" "$PWD"; [ -e /proc/$$/fd/77 ] && echo leaked; printf 'bad \377' >&2; exit 3)",
      {"a b; $(c)"}));
  EXPECT_EQ(result.output, fmt::format("a b; $(c)\n{0}\n{0}\n", home.path().string()));
  EXPECT_EQ(result.errors, "bad \uFFFD\n");
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_THAT(error_of([] { run_process({"/no/such/program"}); }), HasSubstr("os error 2"));
}

TEST_F(Process, ATimeLimitEndsTheWholeGroup) {
  const auto result = run_process(script("sleep 600 & echo $!; wait"), {.time_limit = 1s});
  EXPECT_TRUE(result.timed_out);
  EXPECT_TRUE(eventually([&] { return has_ended(result.output); }));
}

TEST_F(Process, CancellingOrAFailingHandlerEndsTheChild) {
  const auto command = script("echo $$; sleep 600");
  const CancelFlag cancel;
  std::string id;
  const auto cancel_at_once = [&](const std::string& line) {
    id = line;
    cancel.cancel();
  };
  EXPECT_THROW(run_process(command, {.cancel = cancel, .on_output_line = cancel_at_once}), Cancelled);
  EXPECT_TRUE(has_ended(id));
  EXPECT_EQ(error_of([&] { run_process(command, {.on_output_line = [](auto&) { throw Error("no"); }}); }), "no");
}

TEST_F(Process, NeitherAFloodOfErrorsNorAnEscapedGrandchildBlocksTheRun) {
  const auto result = run_process(script("yes flood | head -n 200000 >&2; echo last >&2; setsid sleep 600 & echo $!"));
  kill(parse_number<int>(trim(result.output)).value(), SIGKILL);
  EXPECT_TRUE(result.succeeded());
  EXPECT_THAT(result.errors, testing::EndsWith("flood\nlast\n"));
  EXPECT_LT(result.errors.size(), 200'000);
}

TEST_F(Process, TalksOverPipesAndSurvivesAChildThatStopsReading) {
  ChildProcess child(script("read -r line; echo \"got $line\""));
  child.write("ping\n");
  EXPECT_EQ(child.read(ChildProcess::Stream::output), "got ping\n");
  EXPECT_THAT(error_of([&] { child.write(std::string(1 << 20, 'x')); }), HasSubstr("os error 32"));

  ChildProcess deaf({"/bin/sleep", {"600"}});
  EXPECT_THROW(deaf.write(std::string(1 << 20, 'x'), CancelFlag::after(10ms)), Cancelled);
  EXPECT_EQ(deaf.kill(), 128 + SIGKILL);
}

}  // namespace
}  // namespace vorlane::test
