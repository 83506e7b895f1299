#include "base/base64.h"
#include "base/digest.h"
#include "media_fixture.h"

namespace vorlane::test {
namespace {

const std::string release = "github.com/yt-dlp/yt-dlp/releases/latest/download/";
const std::string saves_audio = "echo sound > audio.m4a";
/// Leaves a mark whenever it is run.
const std::string new_build = "#!/bin/sh\ntouch \"$HOME/new build ran\"\n" + saves_audio;

class DownloadTool : public MediaTest {
 protected:
  void list_checksum_of(const std::string& program) {
    outside.serve(release + "SHA2-256SUMS", fmt::format("{0}  yt-dlp\n{0}  yt-dlp_linux.zip\n{1}  yt-dlp_linux\n",
                                                        sha256_hex(""), sha256_hex(program)));
  }
  void publish(const std::string& program) {
    list_checksum_of(program);
    outside.serve(release + "yt-dlp_linux", program);
  }
  size_t program_requests() const { return outside.requests(release + "yt-dlp_linux").size(); }
  bool new_build_ran() const { return platform::is_file(home.path() / "new build ran"); }

  std::string download_video() {
    add_episode("e1", {}, video_id);
    return rejection("download_episode", {{"episodeId", "e1"}});
  }
};

TEST_F(DownloadTool, IsInstalledOnceHoweverManyNeedItAtTheSameTime) {
  publish(new_build);
  auto first = start_call("prepare_youtube");
  auto second = start_call("prepare_youtube");
  EXPECT_EQ(download_video(), "(no error)");
  first.get();
  second.get();
  EXPECT_EQ(program_requests(), 1);
  EXPECT_THAT(names_in(data_dir() / "bin"), ElementsAre("yt-dlp"));
}

TEST_F(DownloadTool, ABuildThatCannotBeTrustedIsNeitherRunNorKept) {
  publish(new_build);
  list_checksum_of("another program");
  EXPECT_THAT(rejection("prepare_youtube"), StartsWith("yt-dlp 校验失败（https://github.com/"));
  outside.serve(release + "SHA2-256SUMS", "<html>");
  EXPECT_EQ(rejection("prepare_youtube"), "校验清单里没有 yt-dlp_linux");
  EXPECT_FALSE(new_build_ran());

  publish("for another processor");
  EXPECT_EQ(rejection("prepare_youtube"), "无法启动 yt-dlp");
  EXPECT_THAT(names_in(data_dir() / "bin"), IsEmpty());
  EXPECT_THAT(work_folders(), IsEmpty());
}

TEST_F(DownloadTool, AJobThatWaitsForAnothersInstallationCanBeCancelled) {
  outside.on(release + "SHA2-256SUMS", [&](const auto&) -> net::ServerResponse { outside.hang(); });
  start_call("prepare_youtube");
  ASSERT_TRUE(eventually([&] { return !outside.requests().empty(); }));
  add_episode("e1", {}, video_id);
  auto download = start_call("download_episode", {{"episodeId", "e1"}});
  ASSERT_TRUE(eventually([&] { return !desktop.events("offline").empty(); }));
  call("cancel_job", {{"id", "dl:e1"}});
  EXPECT_EQ(error_of([&] { download.get(); }), "已取消");
}

TEST_F(DownloadTool, AnUpdateArrivesInTheBackgroundButWaitsForARunningTool) {
  plant_tool("until [ -e \"$HOME/go on\" ]; do sleep 0.02; done\n" + saves_audio);
  publish(new_build);
  outside.on(release + "yt-dlp_linux", [&](const auto&) {
    EXPECT_TRUE(eventually([&] { return !tool_runs().empty(); }));
    return net::ServerResponse{.body = new_build};
  });
  add_episode("e1", {}, video_id);
  auto download = start_call("download_episode", {{"episodeId", "e1"}});
  EXPECT_TRUE(eventually([&] { return new_build_ran(); }));
  EXPECT_NE(platform::read_file(tool_path()), new_build);

  home.write("go on", "");
  EXPECT_EQ(download.get()["bytes"], 6);
  EXPECT_TRUE(eventually([&] { return platform::read_file(tool_path()) == new_build; }));
}

TEST_F(DownloadTool, AnUpdateThatDoesNotStartLeavesTheWorkingTool) {
  plant_tool(saves_audio);
  publish(new_build + "\nexit 1");
  call("prepare_youtube");
  ASSERT_TRUE(eventually([&] { return new_build_ran() && work_folders().empty(); }));
  EXPECT_EQ(download_video(), "(no error)");
  EXPECT_EQ(outside.requests(release + "SHA2-256SUMS").size(), 1);
}

TEST_F(DownloadTool, GetsTheProxyTheSearchPathAndAScriptRuntime) {
  const Path deno = home.write_script(".cargo/bin/deno", "");
  plant_tool("command -v deno > audio.m4a");
  call("set_settings", {{"settings", {{"proxy", "socks5://127.0.0.1:7890"}}}});
  ASSERT_EQ(download_video(), "(no error)");
  EXPECT_EQ(platform::read_file(data_dir() / "downloads/e1.m4a"), deno.string() + "\n");
  EXPECT_THAT(tool_runs(), ElementsAre(AllOf(HasSubstr("--js-runtimes deno:" + deno.string()),
                                             HasSubstr("--proxy socks5://127.0.0.1:7890"),
                                             testing::EndsWith(" -- https://www.youtube.com/watch?v=-abcdefghij"))));
}

TEST_F(DownloadTool, LogsInToAProxyWithoutThePasswordOnItsCommandLine) {
  outside.serve("http://audio.example/talk.m4a", "sound", 200, {{"Content-Type", "audio/m4a"}});
  plant_real_tool("http://audio.example/talk.m4a");
  call("set_settings", {{"settings", {{"proxy", "ann:secret@" + outside.url().authority()}}}});
  ASSERT_EQ(download_video(), "(no error)");
  EXPECT_EQ(outside.requests("http://audio.example/talk.m4a").at(0).header("Proxy-Authorization"),
            "Basic " + encode_base64("ann:secret"));
  EXPECT_THAT(tool_runs(), testing::Each(testing::Not(HasSubstr("secret"))));
}

TEST_F(DownloadTool, ABotCheckIsAnsweredWithTheLoginOfTheChosenBrowser) {
  plant_tool(needs_login + saves_audio);
  for (const char* no_browser : {"", "chrome:/some/profile"}) {
    choose_browser(no_browser);
    EXPECT_THAT(download_video(), StartsWith("YouTube 要求验证「不是机器人」。选一个"));
  }
  choose_browser("firefox");
  EXPECT_EQ(download_video(), "(no error)");
  const auto anonymous = Not(HasSubstr("--cookies"));
  EXPECT_THAT(tool_runs(), ElementsAre(anonymous, anonymous, anonymous, HasSubstr("--cookies-from-browser firefox")));

  plant_tool("echo 'ERROR: Sign in to confirm you’re not a bot' >&2; exit 1");
  EXPECT_EQ(download_video(), "YouTube 仍然要求验证。请先在 Firefox 里打开 youtube.com 完成验证，再试一次");
}

}  // namespace
}  // namespace vorlane::test
