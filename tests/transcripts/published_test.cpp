#include "transcripts_fixture.h"

namespace vorlane::test {
namespace {

class Published : public TranscriptsTest {
 protected:
  Json fetch() { return call("fetch_official_transcript", episode_e); }

  Json fetch_linked(std::string type, std::string body) {
    plant({.transcript_url = "https://feed.example/transcript", .transcript_type = std::move(type)});
    outside.serve("feed.example/transcript", std::move(body));
    return fetch();
  }
};

TEST_F(Published, AFeedsTranscriptIsCleanedMergedAndSaved) {
  const Json expected = parse_json(
      R"({"episodeId":"e","source":"rss","language":"auto","segments":[{"start":1,"end":3,"text":"Hello there."}]})");
  EXPECT_EQ(fetch_linked("text/vtt", "0 --> 1\n[Music]\n\n1 --> 2\nHello\n\n2 --> 3\nthere."), expected);
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(fetch_linked("application/json", R"({"segments":[{"body":"Hello there.","startTime":1}]})"), expected);
}

TEST_F(Published, AFeedsTranscriptIsDecodedAsItsContentTypeSaysUnlessItIsPlainlyUtf8) {
  plant({.transcript_url = "https://feed.example/transcript", .transcript_type = "application/x-subrip"});
  const struct {
    std::string body;
    const char* content_type;
    const char* text;
  } cases[] = {
      // Too short for the bytes alone to tell their encoding.
      {"1\n00:00:01,000 --> 00:00:02,000\n\xC4\xEE\xE1\xF0\xFB\xE9 \xE4\xE5\xED\xFC.",
       "application/x-subrip; charset=cp1251", "Добрый день."},
      {"1\n00:00:01,000 --> 00:00:02,000\nStraße, jalapeño, 東京 and Zoë.", "application/x-subrip; charset=iso-8859-1",
       "Straße, jalapeño, 東京 and Zoë."},
      {"WEBVTT\n\n00:01.000 --> 00:02.000\nCafé society — and «quotes».", "text/vtt; charset=us-ascii",
       "Café society — and «quotes»."},
  };
  for (const auto& [body, content_type, text] : cases) {
    outside.serve("feed.example/transcript", body, 200, {{"Content-Type", content_type}});
    EXPECT_EQ(segments_of(fetch()), (Segments{{1, 2, text}})) << content_type;
  }
}

TEST_F(Published, TheServicesTranscriptIsMergedButNothingIsDropped) {
  const Json transcript = fetch_linked(
      "lexivault", R"({"data":{"transcript":{"segments":[{"text":"[Music]"},{"text":"Hi.","start_seconds":1}]}}})");
  EXPECT_EQ(transcript, parse_json(R"({"episodeId":"e","source":"lexivault","language":"en",
                                       "segments":[{"start":0,"end":9,"text":"[Music] Hi."}]})"));
}

TEST_F(Published, TheDeepReadPageIsTheLastResortOfAudioAndVideo) {
  const std::string sentence = "W" + std::string(120, 'o') + "w!";
  outside.serve("site.example/page", fmt::format(R"(<div class="transcript-text">{0} {0}</div>)", sentence));
  outside.serve("site.example/empty", "WEBVTT");
  outside.serve("/youtubei/v1/player", R"({"videoDetails":{}})");
  Episode episode{
      .link = "https://site.example/page", .transcript_url = "https://site.example/empty", .transcript_type = "brenik"};
  plant(episode);
  EXPECT_EQ(segments_of(fetch()), (Segments{{0, 1800, sentence}, {1800, 3600, sentence}}));
  EXPECT_EQ(stored()["source"], "brenik");

  episode.video_id = "abcdefghijk";
  episode.duration = 100;
  plant(episode);
  EXPECT_EQ(segments_of(fetch()), (Segments{{0, 50, sentence}, {50, 100, sentence}}));
}

TEST_F(Published, WhatCannotBeReadOrFetchedLeavesTheStoredTranscript) {
  EXPECT_EQ(rejection("fetch_official_transcript", episode_e), "节目不存在");
  save("whisper", 1, {{"zh", "old"}});
  for (const char* type : {"text/vtt", "application/json", "lexivault", "brenik"}) {
    EXPECT_EQ(fetch_linked(type, "<html>Moved</html>"), nullptr) << type;
  }
  outside.serve("feed.example/transcript", "", 404);
  EXPECT_EQ(rejection("fetch_official_transcript", episode_e), "请求失败（404）：https://feed.example/transcript");

  EXPECT_EQ(stored()["source"], "whisper");
  EXPECT_EQ(blob("zh"), "old");
}

}  // namespace
}  // namespace vorlane::test
