#include <sys/resource.h>

#include <csignal>

#include "base/base64.h"
#include "support/app_fixture.h"

namespace vorlane::test {
namespace {

class Posters : public AppTest {
 protected:
  Path save(const std::string& name, const std::string& base64 = "data:image/png;base64,UE5H") {
    return call("save_image", {{"name", name}, {"base64", base64}}).get<std::string>();
  }
  const Path downloads = home.path() / "Downloads";
};

TEST_F(Posters, GoToDownloadsElseTheDesktopUnderAFreeAndHarmlessName) {
  EXPECT_EQ(error_of([&] { save("a"); }), "找不到下载文件夹");
  platform::create_folders(home.path() / "Desktop");
  EXPECT_EQ(save("a"), home.path() / "Desktop/a.png");

  platform::create_folders(downloads / "..abc.png");
  std::filesystem::create_symlink(home.path() / "victim", downloads / "..abc 2.png");
  EXPECT_EQ(save({"../a:b\0c", 8}), downloads / "..abc 3.png");
  EXPECT_EQ(platform::read_file(downloads / "..abc 3.png"), "PNG");
  EXPECT_EQ(save(replace_all(std::string(70, 'x'), "x", "澜")).stem().string().size(), 60 * 3);
}

TEST_F(Posters, AFailureLeavesNoFile) {
  platform::create_folders(downloads);
  EXPECT_THAT(error_of([&] { save("a", "data:image/jpeg;base64,UE5H"); }), StartsWith("invalid Base64"));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit small{1000, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string failure = error_of([&] { save("a", encode_base64(std::string(5000, 'x'))); });
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_THAT(failure, HasSubstr("os error 27"));
  EXPECT_THAT(names_in(downloads), IsEmpty());
}

}  // namespace
}  // namespace vorlane::test
