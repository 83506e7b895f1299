#include "platform/files.h"

#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <functional>

#include "platform/run_process.h"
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

/// A folder seen through a file system in user space, which cannot rename without replacing, as many cannot.
class UserSpaceMount {
 public:
  explicit UserSpaceMount(const TempFolder& folder)
      : path_(new_folder(folder.path() / "seen")),
        server_({"/usr/bin/bindfs", {"-f", new_folder(folder.path() / "source"), path_}, folder.environment()}) {
    EXPECT_TRUE(eventually([&] { return is_fuse(path_); })) << "bindfs could not mount " << path_;
  }
  UserSpaceMount(const UserSpaceMount&) = delete;
  UserSpaceMount& operator=(const UserSpaceMount&) = delete;
  ~UserSpaceMount() {
    // Ending the server would leave the mount behind, without anything to answer for it.
    const char* unmount = "/usr/bin/fusermount3";
    if (!platform::is_executable_file(unmount)) unmount = "/usr/bin/fusermount";
    platform::run_process({unmount, {"-u", path_}, {}});
  }

  const Path& path() const { return path_; }

 private:
  static Path new_folder(const Path& path) {
    platform::create_folders(path);
    return path;
  }

  static bool is_fuse(const Path& path) {
    struct statfs facts{};
    return statfs(path.c_str(), &facts) == 0 && facts.f_type == FUSE_SUPER_MAGIC;
  }

  Path path_;
  platform::ChildProcess server_;
};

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

TEST(Files, ANewFileGetsItsNameAlsoWhereARenameCannotRefuseToReplace) {
  const TempFolder folder;
  const UserSpaceMount mount(folder);
  const Path file = mount.path() / "poster.png";
  EXPECT_TRUE(platform::write_new_file(file, "whole"));
  EXPECT_FALSE(platform::write_new_file(file, "again"));
  EXPECT_EQ(platform::read_file(file), "whole");
  EXPECT_THAT(names_in(mount.path()), ElementsAre("poster.png"));
}

}  // namespace vorlane::test
