#include "library/maker/channel_videos.h"
#include "library/maker/maker_feed.h"
#include "library/maker/publisher_feed.h"
#include "library_fixture.h"

namespace vorlane::test {
namespace {

class MakerSources : public LibraryTest {
 protected:
  /// Answers the source's link.
  std::string serve_source(const std::string& id, const std::string& entries) {
    outside.serve(
        "rss.brenik.example/api/sources",
        json_text(Json{{"sources", {{{"id", "other"}}, {{"id", id}, {"name", "Talks · 文稿"}, {"siteUrl", "home"}}}}}));
    outside.serve("rss.brenik.example/api/sources/" + id + "/entries", R"({"entries": [)" + entries + "]}");
    return "rss.brenik.example/sources/" + id + "/";
  }

  std::optional<std::string> chinese_title(const std::string& title) {
    return get_tr_cache(*state().db.lock(), tr_cache_key("zh-CN", title));
  }
};

TEST_F(MakerSources, ReadsAMirrorSourceAndKeepsItsChineseTitles) {
  const std::string link = serve_source("talks", R"(7, {"id": "mute", "title": "Mute", "titleZh": "无声"},
    {"id": "a", "title": "A", "titleZh": "A", "audio": {"url": "a.mp3"}, "publishedTs": 5, "rewriteReady": true},
    {"id": "v", "title": "V", "link": "https://youtu.be/vvvvvvvvvvv", "publishedTs": 1.5e12, "rewriteReady": "true"})");
  const Json page = call("preview_show", {{"input", link}});
  EXPECT_THAT(page["show"], HasMembers(R"({"kind": "brenik", "title": "Talks", "author": "柏岩精读", "link": "home",
    "feedUrl": "https://rss.brenik.example/sources/talks", "cover": "https://i.ytimg.com/vi/vvvvvvvvvvv/hqdefault.jpg"})"));
  EXPECT_THAT(
      page["episodes"],
      ElementsAre(HasMembers(R"({"audioUrl": "a.mp3", "published": 5, "deep": true, "transcriptType": "brenik-rss"})"),
                  HasMembers(R"({"videoId": "vvvvvvvvvvv", "published": null, "deep": false})")));
  EXPECT_EQ(call("cached_show", {{"input", link}}), page);
  EXPECT_EQ(chinese_title("Mute"), "无声");
  EXPECT_EQ(chinese_title("A"), std::nullopt);
}

TEST_F(MakerSources, FollowsTheCursorForThreePagesAtMost) {
  const std::string link = serve_source("talks", "");
  const std::string route = "rss.brenik.example/api/sources/talks/entries";
  outside.on(route, [&](auto&) {
    const Json entry{
        {"id", std::to_string(outside.requests(route).size())}, {"title", ""}, {"audio", {{"url", "a.mp3"}}}};
    return net::ServerResponse{
        200, {}, json_text(Json{{"entries", {entry}}, {"hasMore", true}, {"nextCursor", "a/b"}})};
  });
  EXPECT_EQ(episodes_of(subscribe(link)).size(), 3);
  EXPECT_EQ(outside.requests(route).at(2).query(), "limit=100&cursor=a%2Fb");
}

TEST_F(MakerSources, BorrowsAudioFromThePodcastsOwnFeed) {
  const std::string entries = R"({"id": "b", "title": "Unheard of"},
    {"id": "a", "title": "The Future!", "publishedTs": 1, "link": "https://podcasts.lexivault.example/talks/future"})";
  const std::string own_feed = rss(item("the-future", "<itunes:duration>60</itunes:duration>"));
  const net::Url curated = net::Url::parse(library::lexivault_feed_url("lexivault-acquired").value());
  outside.serve(curated.host + curated.path, own_feed);
  outside.serve("itunes.apple.com/search",
                R"({"results": [{"collectionName": "Talks", "feedUrl": "https://pod.example/feed"}]})");
  outside.serve("pod.example/feed", own_feed);

  for (const auto& [id, title] : {std::pair{"lexivault-acquired", "Acquired"}, {"lexivault-talks", "Talks"}}) {
    const Json show = subscribe(serve_source(id, entries));
    EXPECT_EQ(show["title"], title);
    EXPECT_THAT(episodes_of(show),
                ElementsAre(HasMembers(R"({"audioUrl": "https://cdn.example/the-future.mp3", "duration": 60,
                              "transcriptUrl": "https://api.brenik.example/lexivault/v1/episodes/talks/future/transcript"})"),
                            HasMembers(R"({"audioUrl": null, "transcriptUrl": null, "transcriptType": "lexivault"})")));
  }
  ASSERT_EQ(outside.requests("itunes.apple.com/search").size(), 1);
  EXPECT_THAT(outside.requests("itunes.apple.com/search")[0].target, testing::EndsWith("&term=Talks"));

  outside.serve("pod.example/feed", "<rss");
  EXPECT_EQ(episodes_of(subscribe(serve_source("lexivault-broken", entries))).size(), 2);
}

TEST_F(MakerSources, FindsTheOwnPodcastsVideosByEpisodeNumber) {
  outside.serve("www.youtube.com/feeds/videos.xml",
                youtube_feed("<entry><yt:videoId>ccccccccccc</yt:videoId><title>Clip</title></entry>"
                             "<entry><yt:videoId> vvvvvvvvvvv </yt:videoId>\n<title>EP 007 Talk</title></entry>"
                             "<entry><yt:videoId>ooooooooooo</yt:videoId><title>#7 again</title></entry>"));
  const Json show =
      subscribe(serve_source("quillmere", R"({"id": "a", "title": "#7 对话"}, {"id": "b", "title": "Trailer"})"));
  EXPECT_EQ(column(episodes_of(show), "videoId"), Json({"vvvvvvvvvvv"}));
}

TEST_F(MakerSources, ReadsADeepReadSiteWithOrWithoutItsFrontPage) {
  outside.serve("talks.brenik.example/data/episodes.json", R"({"episodes": [{"s": "untitled"},
    {"s": "a", "t": "A", "zh": "甲", "d": "2024-02-29", "y": "vvvvvvvvvvv", "du": 1.5},
    {"s": "b", "t": "B", "d": "2024-02-30", "y": "short", "u": "/x/b", "c": "b.png"}]})");
  const Json show = subscribe("talks.brenik.example/ep/a/");
  EXPECT_THAT(
      show,
      HasMembers(R"({"title": "talks.brenik.example", "feedUrl": "https://talks.brenik.example/", "cover": null})"));
  EXPECT_THAT(
      episodes_of(show),
      ElementsAre(HasMembers(R"({"published": 1709208000000, "duration": 1.5, "deep": true, "transcriptType": "brenik",
                            "link": "https://talks.brenik.example/ep/a/", "videoId": "vvvvvvvvvvv"})"),
                  HasMembers(R"({"published": null, "videoId": null, "link": "https://talks.brenik.example/x/b",
                            "cover": "https://talks.brenik.example/b.png"})")));
  EXPECT_EQ(chinese_title("A"), "甲");

  outside.serve("talks.brenik.example/", R"(<title>Other</title><meta property="og:site_name" content="Q&amp;A · 精读">
    <meta property="og:image" content="/c.png"><meta name="description" content=""><meta property="og:description" content="About">)");
  EXPECT_THAT(call("refresh_show", {{"id", show["id"]}}),
              HasMembers(R"({"title": "Q&A", "cover": "https://talks.brenik.example/c.png", "description": "About"})"));
}

TEST_F(MakerSources, SayWhatIsMissing) {
  EXPECT_EQ(refusal(serve_source("talks", "")), "这个频道还没有节目");
  EXPECT_EQ(refusal("rss.brenik.example/sources/unknown"), "rss.brenik.example 上没有这个频道");
  outside.serve("/data/episodes.json", "<html>");
  EXPECT_EQ(refusal("talks.brenik.example"), "精读频道数据格式不对");
  outside.serve("/data/episodes.json", "{}");
  EXPECT_EQ(refusal("talks.brenik.example"), "这个精读频道还没有节目");
  run_sql("INSERT INTO shows(id,kind,title,feed_url) VALUES('s','brenik','','https://elsewhere.example/')");
  EXPECT_EQ(rejection("refresh_show", {{"id", "s"}}), "不是精读频道");
}

TEST(PublisherEpisodes, MatchByTitleThenByTimeThenByLikeness) {
  constexpr int64_t hour = 3'600'000;
  std::vector<library::PublisherEpisode> episodes;
  for (const auto& [title, hours] : {std::pair{"Episode #12: Über uns!", 0},
                                     {"The future of work", 100},
                                     {"The future of play", 105},
                                     {"Bees", 200}}) {
    episodes.push_back({library::ComparableTitle(title), hours * hour, {}, title});
  }
  const std::tuple<const char*, std::optional<int64_t>, std::string> cases[] = {
      {"episode 12 über uns", 200 * hour, "Episode #12: Über uns!"},
      {"Why work matters", 64 * hour, "The future of work"},
      {"Why work matters", 64 * hour - 1, ""},
      {"The future", 100 * hour, "The future of play"},
      {"Wasps", 212 * hour, "Bees"},
      {"Wasps", 102 * hour, ""},
      {"Work and the future", {}, "The future of work"},
      {"of", INT64_MIN, ""},
  };
  for (const auto& [title, published, expected] : cases) {
    const auto* match = library::match_publisher_episode(episodes, title, published);
    EXPECT_EQ(match ? match->audio : "", expected) << title;
  }
}

TEST(EpisodeNumbers, StandAsWordsOfTheirOwn) {
  for (const auto& [title, number] : {std::pair{"EP 007", 7}, {"对话：ep12", 12}, {"x#0012，", 12}, {"EP 0", 0}}) {
    EXPECT_EQ(library::episode_number(title), number) << title;
  }
  for (const char* title : {"Episode 12", "EP12345", "EP１２", "step 3", "EP12期"}) {
    EXPECT_EQ(library::episode_number(title), std::nullopt) << title;
  }
}

}  // namespace
}  // namespace vorlane::test
