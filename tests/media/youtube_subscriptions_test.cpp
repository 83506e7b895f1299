#include "media_fixture.h"

namespace vorlane::test {
namespace {

class YoutubeSubscriptions : public MediaTest {
 protected:
  const Json firefox = {{"browser", "firefox"}};
};

TEST_F(YoutubeSubscriptions, EachChannelIsAnsweredOnce) {
  plant_tool(R"(echo '{"entries": [
    {"id": "UC1", "channel_id": "UC1", "title": "一", "thumbnails": [{"url": "//t.example/88"}, {"url": "//t.example/176"}]},
    {"id": "UC2", "channel_id": null, "title": "Two"}, {"id": "UC1", "title": "again"}, {"id": "PL3"}, null]}')");
  EXPECT_EQ(call("youtube_subscriptions", firefox), parse_json(R"([
    {"id": "UC1", "title": "一", "thumbnail": "https://t.example/176"},
    {"id": "UC2", "title": "Two", "thumbnail": null}])"));
  EXPECT_THAT(tool_runs(),
              ElementsAre(HasSubstr("--cookies-from-browser firefox -- https://www.youtube.com/feed/channels")));
}

TEST_F(YoutubeSubscriptions, FailuresAreWordedForTheUser) {
  const auto failing_with = [](const char* words) { return fmt::format("echo 'ERROR: {}' >&2; exit 1", words); };
  const std::pair<std::string, const char*> cases[] = {
      {failing_with("[Errno 13] Permission denied: /profile/Cookies"), "没有权限读取这个浏览器的数据（"},
      {failing_with("[youtube:tab] Login details are needed"), "这个浏览器里没有登录 YouTube"},
      {failing_with("Network is unreachable"), "没有读到 YouTube 的订阅页：Network is unreachable"},
      {"echo '<html>'", "没有读到 YouTube 的订阅页"},
      {R"(echo '{"entries": []}')", "这个浏览器里没有登录 YouTube，或者还没有订阅任何频道"},
  };
  for (const auto& [script, error] : cases) {
    plant_tool(script);
    EXPECT_THAT(rejection("youtube_subscriptions", firefox), StartsWith(error));
  }
  EXPECT_EQ(rejection("youtube_subscriptions", {{"browser", "firefox:/etc"}}), "不支持这个浏览器");

  quit();
  setup.download_tool_limits.subscription_import = 50ms;
  plant_tool("exec sleep 600");
  EXPECT_EQ(rejection("youtube_subscriptions", firefox), "读取浏览器登录信息超时");
}

TEST_F(YoutubeSubscriptions, CookiesThatTheToolCopiedArePrivateAndGoEvenWhenItIsKilled) {
  plant_tool(R"(echo secret > "$TMPDIR/cookies"; stat -c '%a %n' "$TMPDIR" > "$HOME/scratch"; kill -9 $$)");
  EXPECT_THAT(rejection("youtube_subscriptions", firefox), StartsWith("没有读到"));
  EXPECT_THAT(platform::read_file(home.path() / "scratch").value(),
              StartsWith("700 " + (data_dir() / "work/").string()));
  EXPECT_THAT(work_folders(), IsEmpty());
}

TEST_F(YoutubeSubscriptions, TheRealToolSendsTheBrowsersLogin) {
  outside.serve("/channels", "<rss><channel><title>Subscriptions</title></channel></rss>");
  plant_real_tool(outside.address("/channels"));
  EXPECT_EQ(rejection("youtube_subscriptions", firefox), "没有找到这个浏览器的数据，换一个浏览器试试");

  Database(home.write(".mozilla/firefox/profile/cookies.sqlite", ""))
      .run_batch(
          "CREATE TABLE moz_cookies(host, name, value, path, expiry, isSecure);"
          "INSERT INTO moz_cookies VALUES('127.0.0.1', 'LOGIN_INFO', 'me', '/', 4000000000, 0)");
  EXPECT_EQ(rejection("youtube_subscriptions", firefox), "这个浏览器里没有登录 YouTube，或者还没有订阅任何频道");
  EXPECT_EQ(outside.requests("/channels").at(0).header("Cookie"), "LOGIN_INFO=me");
}

}  // namespace
}  // namespace vorlane::test
