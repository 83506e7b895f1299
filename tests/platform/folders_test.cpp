#include "platform/folders.h"

#include "base/text.h"
#include "platform/search_path.h"
#include "support/checks.h"
#include "support/temp_folder.h"

namespace vorlane::test {

TEST(Folders, FollowTheXdgConventions) {
  const TempFolder home;
  const auto environment = home.environment();
  EXPECT_EQ(platform::user_data_folder(environment.with("XDG_DATA_HOME", "/data")), "/data");
  EXPECT_EQ(platform::user_data_folder(environment.with("XDG_DATA_HOME", "data")), home.path() / ".local/share");

  EXPECT_EQ(platform::user_downloads_folder(environment), std::nullopt);
  home.write("Downloads/file", "");
  home.write(".config/user-dirs.dirs", "# XDG_DOWNLOAD_DIR=\"/tmp\"\nXDG_DOWNLOAD_DIR=\"$HOME/下载\"\n");
  EXPECT_EQ(platform::user_downloads_folder(environment), home.path() / "Downloads");
  home.write("下载/file", "");
  EXPECT_EQ(platform::user_downloads_folder(environment), home.path() / "下载");
}

TEST(SearchPath, ExtendsPathWithoutDuplicatesOrRelativeFolders) {
  const TempFolder home;
  for (const char* version : {"v18.20.0", "v9.11.2", "v20.11.0"}) home.write(Path(".nvm/versions/node") / version, "");
  const auto environment = home.environment().with("PATH", ".:" + home.path().string() + "/.bun/bin/::tools:/usr/bin");
  EXPECT_EQ(replace_all(platform::search_path_value(environment), home.path().string(), "~"),
            "~/.bun/bin:/usr/bin:~/.local/bin:~/.claude/local:~/.npm-global/bin:~/.cargo/bin:~/.opencode/bin:"
            "~/.kimi-code/bin:~/.volta/bin:~/bin:/opt/homebrew/bin:/usr/local/bin:"
            "~/.nvm/versions/node/v9.11.2/bin:~/.nvm/versions/node/v20.11.0/bin:~/.nvm/versions/node/v18.20.0/bin");
}

TEST(SearchPath, FindsOnlyExecutableFiles) {
  const TempFolder home;
  home.write("a/tool", "not executable");
  home.write("b/tool/file", "");
  const Path tool = home.write_script("c/tool", "");
  EXPECT_EQ(platform::find_program("tool", {home.path() / "a", home.path() / "b", home.path() / "c"}), tool);
}

}  // namespace vorlane::test
