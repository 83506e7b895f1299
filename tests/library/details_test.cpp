#include "library/markdown.h"
#include "library_fixture.h"

namespace vorlane::test {
namespace {

class EpisodeDetails : public LibraryTest {
 protected:
  Json detail(const std::string& id) { return call("brenik_detail", {{"episodeId", id}}); }
  Json notes(const std::string& id) { return call("full_notes", {{"episodeId", id}}); }
  void serve_description(const std::string& text) {
    outside.serve("/youtubei/v1/player", json_text(Json{{"videoDetails", {{"shortDescription", text}}}}));
  }

  const std::string article = std::string(41, 'a');
};

TEST_F(EpisodeDetails, TakesArticleAndMissingAudioFromTheEpisodesPage) {
  const std::string link = "https://talks.brenik.example/ep/a/";
  plant("show",
        {{.id = "mute", .link = link}, {.id = "heard", .audio_url = "own.mp3", .link = link}, {.id = "pageless"}});
  outside.serve("/ep/a/", R"(<audio src="found.mp3"><div class="zh-article">)" + article + "</div>");
  for (const char* id : {"mute", "heard"}) {
    EXPECT_EQ(detail(id), (Json{{"audio", "found.mp3"}, {"deepRead", article}, {"transcript", nullptr}}));
  }
  EXPECT_EQ(episode("mute")["audioUrl"], "found.mp3");
  EXPECT_EQ(episode("heard")["audioUrl"], "own.mp3");
  EXPECT_EQ(blob("mute", "deep-read"), article);
  EXPECT_EQ(rejection("brenik_detail", {{"episodeId", "pageless"}}), "这集没有网页");
  EXPECT_EQ(rejection("brenik_detail", {{"episodeId", "unknown"}}), "节目不存在");
}

TEST_F(EpisodeDetails, TakesAMirrorEpisodesArticleFromItsRewrite) {
  plant("show", {{.id = "e", .guid = "../a?b", .transcript_type = "lexivault"}});
  const std::tuple<const char*, std::string, Json> cases[] = {
      {"ready", article, article},
      {"ready", "", "<p>" + article + "</p>"},
      {"ready", "short", nullptr},
      {"pending", article, nullptr},
  };
  for (const auto& [status, html, expected] : cases) {
    outside.serve("rss.brenik.example/api/entry/..%2Fa%3Fb/rewrite",
                  json_text(Json{{"status", status}, {"rewrite", {{"bodyHtml", html}, {"body", article}}}}));
    EXPECT_EQ(detail("e")["deepRead"], expected);
  }
  EXPECT_EQ(blob("e", "deep-read"), "<p>" + article + "</p>");
}

TEST_F(EpisodeDetails, FullNotesMustBeClearlyLongerAndAreAskedForUntilASourceAnswers) {
  plant("show", {{.id = "long", .video_id = "v", .notes = "中"}, {.id = "short", .video_id = "v", .notes = "中文"}});
  EXPECT_EQ(notes("long"), nullptr);
  serve_description(article + "文");
  EXPECT_EQ(notes("long"), article + "文");
  EXPECT_EQ(notes("short"), nullptr);
  serve_description(article + article);
  EXPECT_EQ(notes("long"), article + "文");
  EXPECT_EQ(notes("short"), nullptr);
  EXPECT_EQ(rejection("full_notes", {{"episodeId", "unknown"}}), "节目不存在");
}

TEST_F(EpisodeDetails, FullNotesComeFromTheSourceThatHasMore) {
  plant("show", {{.id = "e", .video_id = "v", .link = "https://www.xiaoyuzhoufm.com/episode/e"}});
  serve_description(article);
  outside.serve("/episode/e", xiaoyuzhou_page(R"({"episode": {"eid": "e", "shownotes": "b)" + article + "\"}}"));
  EXPECT_EQ(notes("e"), "b" + article);
}

TEST(Markdown, BecomesHtmlThatItsTextCannotBreakOutOf) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\nb\n\n- 1\n  - 2\n\n\n* 3\n\nc", "<p>a<br>b</p><ul><li>1</li><li>2</li><li>3</li></ul><p>c</p>"},
      {"# a\n\n## b\n\n### c\n\n#### d\n\n- e", "<h2>a</h2><h2>b</h2><h3>c</h3><p>#### d</p><ul><li>e</li></ul>"},
      {"> a\n>\n>> b", "<blockquote><p>a<br><br>b</p></blockquote>"},
      {"a ![x](y) **b** `<c>` [d](/e)", "<p>a  <strong>b</strong> <code>&lt;c&gt;</code> [d](/e)</p>"},
      {R"([a](https://h/?b&c"onclick="x))", R"(<p><a href="https://h/?b&amp;c&quot;onclick=&quot;x">a</a></p>)"},
  };
  for (const auto& [markdown, html] : cases) EXPECT_EQ(library::markdown_to_html(markdown), html);
}

}  // namespace
}  // namespace vorlane::test
