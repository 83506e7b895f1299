#include "base/digest.h"
#include "media_fixture.h"

namespace vorlane::test {
namespace {

class VideoStreams : public MediaTest {
 protected:
  static Json mp4(const std::string& url, int height = 360) {
    return {{"protocol", "https"}, {"ext", "mp4"},     {"vcodec", "avc1"},
            {"acodec", "mp4a"},    {"height", height}, {"url", url}};
  }
  static Json hls(const std::string& master) {
    return {
        {"protocol", "m3u8_native"}, {"ext", "mp4"}, {"url", "https://v.example/one.m3u8"}, {"manifest_url", master}};
  }
  static std::string listing_script(const std::vector<Json>& formats) {
    return fmt::format("echo '{}'", json_text(Json{{"formats", formats}}));
  }
  void list_formats(const std::vector<Json>& formats) { plant_tool(listing_script(formats)); }

  static Json arguments(const char* mode, bool fresh = false) {
    return {{"videoId", video_id}, {"mode", mode}, {"fresh", fresh}};
  }
  Json stream(const char* mode, bool fresh = false) { return call("youtube_stream", arguments(mode, fresh)); }
};

TEST_F(VideoStreams, EachModeGetsItsKindOfStreamFromOneRunOfTheTool) {
  Json silent = mp4("https://v.example/silent", 1080);
  silent["acodec"] = "none";
  list_formats({mp4("https://v.example/720", 720), mp4("https://v.example/360"), silent,
                mp4("file:///etc/passwd", 2160), hls("https://v.example/master.m3u8")});

  EXPECT_EQ(stream("mp4"), (Json{{"url", "https://v.example/720"}, {"kind", "mp4"}}));
  EXPECT_EQ(stream("native-hls"), (Json{{"url", "https://v.example/master.m3u8"}, {"kind", "hls"}}));
  EXPECT_THAT(stream("proxy-hls")["url"].get<std::string>(), StartsWith("http://127.0.0.1:"));
  EXPECT_EQ(tool_runs().size(), 1);

  list_formats({mp4("https://v.example/360")});
  EXPECT_EQ(stream("proxy-hls", true), (Json{{"url", "https://v.example/360"}, {"kind", "mp4"}}));
  list_formats({hls("https://v.example/master.m3u8"), silent});
  EXPECT_EQ(rejection("youtube_stream", arguments("mp4", true)), "这个视频没有可直接播放的格式");
}

TEST_F(VideoStreams, TheFirstUseAnnouncesTheToolAndThenTheResolution) {
  const std::string latest = "/yt-dlp/yt-dlp/releases/latest/download/";
  const std::string program = "#!/bin/sh\n" + listing_script({mp4("https://v.example/360")});
  outside.serve(latest + "SHA2-256SUMS", sha256_hex(program) + "  yt-dlp_linux\n");
  outside.serve(latest + "yt-dlp_linux", program);
  call("youtube_stream", {{"videoId", video_id}});
  const auto events = desktop.events("yt-stream");
  ASSERT_GE(events.size(), 2);
  EXPECT_EQ(events.front(), (Json{{"videoId", video_id}, {"stage", "tool"}, {"progress", 0}}));
  EXPECT_EQ(events.back(), (Json{{"videoId", video_id}, {"stage", "resolve"}, {"progress", nullptr}}));
}

TEST_F(VideoStreams, TheCacheOutlivesTheRunButNotItsAddresses) {
  const auto in = [](Duration wait) { return (unix_milliseconds() + wait.count()) / 1000; };
  const Json lasting = mp4(fmt::format("https://v.example/videoplayback?expire={}&id=1", in(6h)));
  const std::pair<std::vector<Json>, size_t> runs_by_formats[] = {
      {{lasting}, 1},
      {{mp4(fmt::format("https://v.example/videoplayback?expire={}", in(1min)))}, 2},
      {{lasting, hls(fmt::format("https://v.example/expire/{}/index.m3u8", in(-1h)))}, 2},
  };
  for (const auto& [formats, runs] : runs_by_formats) {
    home.write(data_dir() / "streams.json", "[damaged");
    home.write("runs", "");
    list_formats(formats);
    stream("mp4");
    quit();
    stream("mp4");
    EXPECT_EQ(tool_runs().size(), runs) << Json(formats);
  }
}

TEST_F(VideoStreams, AddressesThatFailedThePageAreNotHandedOutAgain) {
  list_formats({mp4("https://v.example/dead")});
  stream("mp4");
  plant_tool("echo 'ERROR: Private video' >&2; exit 1");
  EXPECT_EQ(rejection("youtube_stream", arguments("mp4", true)), "无法获取视频地址：Private video");
  EXPECT_EQ(rejection("youtube_stream", arguments("mp4")), "无法获取视频地址：Private video");
}

TEST_F(VideoStreams, FailuresAreWordedForTheUser) {
  plant_tool(needs_login);
  for (const char* id : {"--exec=touch x", "abcdefghijk&list=1", "abcdefghijk\n", ""}) {
    EXPECT_EQ(rejection("youtube_stream", {{"videoId", id}}), "不是视频节目");
  }
  EXPECT_EQ(rejection("youtube_stream", arguments("dash")), "unknown stream mode `dash`");
  EXPECT_THAT(tool_runs(), IsEmpty());
  EXPECT_THAT(rejection("youtube_stream", arguments("mp4")), StartsWith("YouTube 要求验证「不是机器人」。选一个"));

  quit();
  setup.download_tool_limits.format_listing = 50ms;
  plant_tool("exec sleep 600");
  EXPECT_EQ(rejection("youtube_stream", arguments("mp4")), "获取视频地址超时，请检查网络或代理");
}

TEST_F(VideoStreams, TheRealToolsListingsAreUnderstood) {
  outside.serve("/master.m3u8", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000,RESOLUTION=640x360\n360.m3u8\n", 200,
                {{"Content-Type", "application/vnd.apple.mpegurl"}});
  plant_real_tool(outside.address("/master.m3u8"));
  EXPECT_EQ(stream("native-hls"), (Json{{"url", outside.address("/master.m3u8")}, {"kind", "hls"}}));

  outside.serve("/talk.mp4", "picture", 200, {{"Content-Type", "video/mp4"}});
  plant_real_tool(outside.address("/talk.mp4"));
  EXPECT_EQ(stream("mp4", true), (Json{{"url", outside.address("/talk.mp4")}, {"kind", "mp4"}}));
}

}  // namespace
}  // namespace vorlane::test
