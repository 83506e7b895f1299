#include "base/digest.h"
#include "library_fixture.h"

namespace vorlane::test {
namespace {

using Subscribing = LibraryTest;

const std::string feed_url = "https://pod.example/feed";
const std::string channel = "0123456789abcdefghijkl";
const std::string youtube_feeds = "https://www.youtube.com/feeds/videos.xml?";
const std::string one_video = youtube_feed("<entry><yt:videoId>vvvvvvvvvvv</yt:videoId></entry>");

TEST_F(Subscribing, FindsTheFeedBehindEveryKindOfLink) {
  outside.serve("pod.example/feed", rss(item("a")));
  outside.serve("pod.example/show/", R"(<link rel="alternate" type="application/rss+xml" href="../feed?a=1&amp;b=2">)");
  outside.serve("itunes.apple.com/lookup", R"({"results": [{"feedUrl": "https://pod.example/feed?apple"}]})");
  outside.serve("www.youtube.com/feeds/videos.xml", one_video);
  outside.serve("www.youtube.com/@ada", R"("channelId":"UCxxxxxxxxxxxxxxxxxxxxxx","externalId":"UC)" + channel + '"');
  const std::pair<std::string, std::string> cases[] = {
      {"\u3000pod.example/feed\n", feed_url},
      {"https://pod.example/show/", feed_url + "?a=1&b=2"},
      {"https://podcasts.apple.com/us/podcast/talks/id123?i=4", feed_url + "?apple"},
      {"@ada", youtube_feeds + "playlist_id=UULF" + channel},
      {"youtube.com/channel/UC" + channel + "/videos", youtube_feeds + "playlist_id=UULF" + channel},
      {"https://www.youtube.com/playlist?list=PL-1", youtube_feeds + "playlist_id=PL-1"},
      {"https://www.youtube.com/embed/vvvvvvvvvvv?list=PL-2", youtube_feeds + "playlist_id=PL-2"},
      {youtube_feeds + "channel_id=UC1", youtube_feeds + "channel_id=UC1"},
  };
  for (const auto& [input, feed] : cases) {
    const Json show = subscribe(input);
    EXPECT_EQ(show["feedUrl"], feed);
    EXPECT_EQ(episodes_of(show).size(), 1) << input;
  }
  EXPECT_EQ(outside.requests("itunes.apple.com/lookup").at(0).query(), "id=123&entity=podcast");
}

TEST_F(Subscribing, SaysWhyALinkLeadsNowhereAndStoresNothing) {
  outside.serve("/page", "<html>");
  outside.serve("/xhtml", "<?xml version='1.0'?><html/>");
  outside.serve("/empty", rss(""));
  outside.serve("/cut", "<rss><channel>" + item("a"));
  outside.serve("/lookup", R"({"results": [{}]})");
  outside.serve("/podcast/bare", "<html>");
  outside.serve("/podcast/none", xiaoyuzhou_page("{}"));
  outside.serve("/episode/none", xiaoyuzhou_page(R"({"episode": {"eid": 7}})"));
  const std::pair<const char*, const char*> cases[] = {
      {" \n", "请粘贴链接"},
      {"www.brenik.example/page", "没有识别出订阅源。支持 YouTube 频道/视频、Apple Podcasts、小宇宙和 RSS 链接"},
      {"pod.example/xhtml", "不是 RSS 订阅源"},
      {"pod.example/empty", "这个订阅源里没有可播放的节目"},
      {"pod.example/cut", "订阅源格式错误："},
      {"pod.example/gone", "请求失败（404）：https://pod.example/gone"},
      {"youtube.com/page", "没有在这个页面找到 YouTube 频道"},
      {"youtu.be/vvvvvvvvvvv", "YouTube 404"},
      {"podcasts.apple.com/us", "无法识别 Apple Podcasts 链接"},
      {"podcasts.apple.com/id1", "这档节目没有公开 RSS（可能是 Apple 独家）"},
      {"xiaoyuzhoufm.com/podcast/bare", "小宇宙页面结构变化，读取失败"},
      {"xiaoyuzhoufm.com/podcast/none", "没有找到小宇宙节目"},
      {"xiaoyuzhoufm.com/episode/none", "没有找到这集节目"},
  };
  for (const auto& [input, error] : cases) EXPECT_THAT(refusal(input), StartsWith(error));
  EXPECT_EQ(state().db.lock()->prepare("SELECT COUNT(*) FROM episodes").value<int>(), 0);
  EXPECT_THAT(call("list_shows"), IsEmpty());
}

TEST_F(Subscribing, FallsBackFromAChannelsUploadsToItsFullFeed) {
  const auto serve = [&](std::string uploads, std::string full) {
    outside.on("/feeds/videos.xml", [=](const net::ServerRequest& request) {
      const std::string& body = request.query().starts_with("playlist_id") ? uploads : full;
      return net::ServerResponse{body.empty() ? 404 : 200, {}, body};
    });
  };
  const std::string link = "youtube.com/channel/UC" + channel;
  for (const std::string& uploads : {std::string(), youtube_feed("")}) {
    serve(uploads, one_video);
    EXPECT_EQ(subscribe(link)["feedUrl"], youtube_feeds + "channel_id=UC" + channel);
  }
  serve("", "");
  EXPECT_THAT(refusal(link), HasSubstr("playlist_id=UULF"));
  serve(youtube_feed(""), "");
  EXPECT_THAT(refusal(link), HasSubstr("channel_id=UC"));
}

TEST_F(Subscribing, DecodesAFeedByItsDeclaration) {
  outside.serve("/feed", "<?xml version='1.0' encoding='GBK'?>" + rss("<title>\xD6\xD0\xCE\xC4</title>" + item("a")));
  const Json show = subscribe(feed_url);
  EXPECT_EQ(show["title"], "中文");
  EXPECT_EQ(call("refresh_show", {{"id", show["id"]}})["title"], "中文");
}

TEST_F(Subscribing, TakesAPageForAFeedByItsFirst800BytesUnlessTheyEndInsideACharacter) {
  // The comment's opening and its letters fill 799 or 800 bytes; the character after them takes three.
  const auto page = [](size_t letters) { return "<!--" + std::string(letters, 'a') + "文-->" + rss(item("a")); };
  outside.serve("/split", page(795));
  outside.serve("/whole", page(796));
  EXPECT_EQ(episodes_of(subscribe("pod.example/split")).size(), 1);
  EXPECT_THAT(refusal("pod.example/whole"), StartsWith("没有识别出订阅源"));
}

TEST_F(Subscribing, FilesAVideoOnItsOwnAndRemembersItsProgress) {
  outside.serve("/youtubei/v1/player",
                R"({"videoDetails": {"author": "Ada", "lengthSeconds": "61", "shortDescription": "About"}})");
  const std::string id = short_id("single:vvvvvvvvvvv", 20);
  EXPECT_EQ(rejection("preview_show", {{"input", "youtu.be/vvvvvvvvvvv"}}), "这是单集链接，不是频道");
  call("set_progress", {{"id", id}, {"seconds", 9}});
  const Json answer = call("add_subscription", {{"input", "https://www.youtube.com/watch?v=vvvvvvvvvvv&list=PL-1"}});
  EXPECT_EQ(answer["show"], nullptr);
  EXPECT_THAT(answer["episode"], HasMembers(R"({"showId": "single", "showTitle": "单独打开", "title": "vvvvvvvvvvv",
    "duration": 61, "notes": "Ada\n\nAbout", "progress": 9, "link": "https://www.youtube.com/watch?v=vvvvvvvvvvv",
    "cover": "https://i.ytimg.com/vi/vvvvvvvvvvv/hqdefault.jpg"})"));
}

TEST_F(Subscribing, ReadsXiaoyuzhouPodcastsAndEpisodes) {
  outside.serve("/podcast/p1",
                xiaoyuzhou_page(R"({"podcast": {"pid": "p1", "title": "晚点", "image": {"picUrl": "c.png"},
    "episodes": [{"eid": 7}, {"eid": "e1", "title": "一", "pubDate": "2024-03-01T10:00:00.000Z", "duration": 60,
                              "enclosure": {}, "media": {"source": {"url": "1.m4a"}}}]}})"));
  const Json show = subscribe("xiaoyuzhoufm.com/podcast/p1?s=share");
  EXPECT_THAT(call("refresh_show", {{"id", show["id"]}}), HasMembers(R"({"kind": "xiaoyuzhou", "title": "晚点",
    "cover": "c.png", "feedUrl": "https://www.xiaoyuzhoufm.com/podcast/p1"})"));
  EXPECT_THAT(episodes_of(show), ElementsAre(HasMembers(R"({"title": "一", "published": 1709287200000, "duration": 60,
    "audioUrl": "1.m4a", "link": "https://www.xiaoyuzhoufm.com/episode/e1"})")));

  outside.serve("/episode/e2",
                xiaoyuzhou_page(R"({"episode": {"eid": "e2", "shownotes": "<p>长</p>", "description": "短",
    "podcast": {"image": {"middlePicUrl": "m.png"}}}})"));
  EXPECT_THAT(call("add_subscription", {{"input", "www.xiaoyuzhoufm.com/episode/e2"}})["episode"],
              HasMembers(R"({"showId": "single", "notes": "<p>长</p>", "cover": "m.png"})"));
}

TEST_F(Subscribing, APreviewIsKeptWithoutSubscribing) {
  const auto cached = [&] { return call("cached_show", {{"input", " " + feed_url}}); };
  outside.serve("/feed", rss("<title>Talks</title>" + item("a", "<description>About</description>")));
  EXPECT_EQ(cached(), nullptr);
  const Json page = call("preview_show", {{"input", feed_url}});
  EXPECT_THAT(page["episodes"], ElementsAre(HasMembers(R"({"title": "a", "notes": null, "showTitle": null})")));
  EXPECT_THAT(call("list_shows"), IsEmpty());
  EXPECT_EQ(cached(), page);
  EXPECT_EQ(outside.requests().size(), 1);

  const auto id = page["show"]["id"].get<std::string>();
  for (const auto& [stored, time] : {std::pair{"+5", 5}, {"+", 0}, {"99999999999999999999", 0}}) {
    plant_blob(id, "fetched-at", stored);
    EXPECT_EQ(cached()["fetchedAt"], time);
  }
  const std::string stored = json_text(page["show"]);
  for (const std::string& damaged : {std::string(R"({"id": "x"})"), R"({"title": "Other", )" + stored.substr(1)}) {
    plant_blob(id, "show-json", damaged);
    EXPECT_EQ(cached(), nullptr) << damaged;
  }

  run_sql(
      "CREATE TRIGGER full BEFORE INSERT ON blobs WHEN new.kind='fetched-at' BEGIN SELECT RAISE(ABORT, 'full'); END");
  outside.serve("/feed", rss("<title>Renamed</title>" + item("a")));
  EXPECT_EQ(call("preview_show", {{"input", feed_url}})["show"]["title"], "Renamed");
  EXPECT_EQ(cached(), nullptr) << "a show is kept only with the time of its own preview";
}

TEST_F(Subscribing, SearchesTheDirectory) {
  outside.serve("itunes.apple.com/search", R"({"results": [7, {"collectionName": "No feed"},
    {"collectionName": "Talks", "feedUrl": "f", "artworkUrl100": "small", "trackCount": 12}]})");
  EXPECT_EQ(
      call("search_podcasts", {{"term", "a 中"}}),
      R"([{"title": "Talks", "author": "", "cover": "small", "feedUrl": "f", "genre": null, "episodes": 12}])"_json);
  call("search_podcasts", {{"term", "a"}, {"country", "cn&limit=1"}});
  EXPECT_EQ(outside.requests().at(0).query(), "media=podcast&entity=podcast&limit=25&country=US&term=a%20%E4%B8%AD");
  EXPECT_THAT(outside.requests().at(1).target, HasSubstr("country=cn%26limit%3D1&"));
}

}  // namespace
}  // namespace vorlane::test
