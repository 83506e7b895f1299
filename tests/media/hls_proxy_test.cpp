#include "media/hls_proxy.h"

#include "media_fixture.h"

namespace vorlane::test {
namespace {

TEST(HlsPlaylist, EveryWebLinkIsResolvedAndToldApartByItsTag) {
  const auto rewritten = [](std::string_view playlist) {
    return media::rewrite_playlist(playlist, net::Url::parse("https://v.example/a/list.m3u8?key=1"),
                                   [](media::HlsResource resource, const net::Url& url) {
                                     return (resource == media::HlsResource::playlist ? "list " : "part ") + url.text;
                                   });
  };
  const std::pair<const char*, const char*> cases[] = {
      {"#EXT-X-STREAM-INF:BANDWIDTH=1\r\n\r\nlow\r\n",
       "#EXT-X-STREAM-INF:BANDWIDTH=1\n\nlist https://v.example/a/low\n"},
      {R"(#EXT-X-MEDIA:URI="/en",TYPE=AUDIO)", "#EXT-X-MEDIA:URI=\"list https://v.example/en\",TYPE=AUDIO\n"},
      {"#EXTINF:5,\n//w.example/index.m3u8/sq/1?x=%2F", "#EXTINF:5,\npart https://w.example/index.m3u8/sq/1?x=%2F\n"},
      {R"(#EXT-X-MAP:URI="../init")", "#EXT-X-MAP:URI=\"part https://v.example/init\"\n"},
      {R"(#EXT-X-KEY:METHOD=AES-128,URI="key")", "#EXT-X-KEY:METHOD=AES-128,URI=\"part https://v.example/a/key\"\n"},
      {"file:///etc/passwd\n# a comment", "file:///etc/passwd\n# a comment\n"},
  };
  for (const auto& [playlist, expected] : cases) EXPECT_EQ(rewritten(playlist), expected);
}

class HlsProxy : public MediaTest {
 protected:
  HlsProxy() {
    outside.serve("v.example/master", "", 302, {{"Location", "https://w.example/moved/master"}});
    outside.serve("w.example/moved/master", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nlow\n");
    outside.serve("w.example/moved/low", "#EXTM3U\n#EXTINF:5,\npart?a=1+2&b=%26\n");
  }

  net::Response get(const std::string& address, net::Headers headers = {}) {
    return state().network.direct_http_client().send({.url = address, .headers = std::move(headers)});
  }
  std::string last_link(const std::string& playlist_address) {
    const std::string playlist = get(playlist_address).text();
    return net::Url::parse(playlist_address).resolve(split_lines(playlist).back()).value().text;
  }

  media::HlsProxy proxy{state()};
  const std::string master = proxy.playlist_address("https://v.example/master");
};

TEST_F(HlsProxy, ASegmentIsRelayedAsItArrivesWithItsRange) {
  const CancelFlag start_seen;
  outside.on("w.example/moved/part", [&](const auto&) {
    const auto next_chunk = [&, pieces = 0]() mutable -> std::optional<std::string> {
      EXPECT_TRUE(pieces == 0 || eventually([&] { return start_seen.is_set(); }));
      return pieces++ == 0 ? "start" : "end";
    };
    return net::ServerResponse{206, {{"Content-Range", "bytes 10-17/99"}}, net::StreamedBody{8, next_chunk}};
  });

  net::Response segment = get(last_link(last_link(master)), {{"Range", "bytes=10-17"}, {"Cookie", "of the page"}});
  EXPECT_EQ(segment.status(), 206);
  EXPECT_EQ(segment.header("Content-Range"), "bytes 10-17/99");
  EXPECT_EQ(segment.header("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(segment.next_chunk(), "start");
  start_seen.cancel();
  EXPECT_EQ(segment.bytes(), "end");

  const auto asked = outside.requests().back();
  EXPECT_EQ(asked.query(), "a=1+2&b=%26");
  EXPECT_EQ(asked.header("Range"), "bytes=10-17");
  EXPECT_EQ(asked.header("Cookie"), std::nullopt);
}

TEST_F(HlsProxy, FetchesNothingThatItDidNotHandOutInThisRun) {
  const net::Url own = net::Url::parse(master);
  const media::HlsProxy of_another_run(state());
  const std::string forgeries[] = {
      replace_all(master, "v.example", "intranet"),
      replace_all(master, "index.m3u8", "segment"),
      own.origin() + "/index.m3u8?" + own.query,
      own.origin() + net::Url::parse(of_another_run.playlist_address("https://v.example/master")).target(),
  };
  for (const std::string& address : forgeries) EXPECT_EQ(get(address).status(), 403) << address;
  EXPECT_THAT(outside.requests(), IsEmpty());
}

TEST_F(HlsProxy, FailuresOutsideReachThePlayerAsFailures) {
  EXPECT_EQ(get(last_link(last_link(master))).status(), 404);
  EXPECT_EQ(get(proxy.playlist_address(dead_address)).status(), 502);
  outside.serve("v.example/master", "https://intranet/secret");
  EXPECT_EQ(get(master).status(), 502);
  outside.serve("v.example/master", "expired", 403);
  const net::Response expired = get(master);
  EXPECT_EQ(expired.status(), 403);
  EXPECT_EQ(expired.header("Access-Control-Allow-Origin"), "*");
}

}  // namespace
}  // namespace vorlane::test
