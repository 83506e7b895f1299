#include "platform/files.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <functional>

#include "support/checks.h"
#include "support/temp_folder.h"

namespace vorlane::test {
namespace {

/// Runs the write in a child that the file size limit kills after `bytes`, at a moment as exact as a kill's is not.
void kill_while_writing(rlim_t bytes, const std::function<void()>& write) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit no_core{0, 0};
    const rlimit small{bytes, bytes};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    write();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

}  // namespace

TEST(Files, ANewFileThatAKillCutsShortNeverHasItsName) {
  const TempFolder folder;
  const Path file = folder.path() / "poster.png";
  kill_while_writing(1000, [&] { platform::write_new_file(file, std::string(100'000, 'p')); });
  EXPECT_FALSE(std::filesystem::exists(file));

  EXPECT_TRUE(platform::write_new_file(file, "whole"));
  EXPECT_FALSE(platform::write_new_file(file, "again"));
  EXPECT_EQ(platform::read_file(file), "whole");
  EXPECT_TRUE(platform::write_new_file(folder.path() / std::string(NAME_MAX, 'n'), ""));
}

}  // namespace vorlane::test
