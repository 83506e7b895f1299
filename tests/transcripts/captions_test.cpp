#include "transcripts/captions/track_choice.h"
#include "transcripts_fixture.h"

namespace vorlane::test {
namespace {

/// From names such as "en ja*", where a star marks an automatic track. A track's address is its name.
std::vector<media::CaptionTrack> tracks_named(std::string_view names) {
  std::vector<media::CaptionTrack> tracks;
  for (const auto name : split_words(names)) {
    tracks.push_back({std::string(name), replace_all(name, "*", ""), name.ends_with('*')});
  }
  return tracks;
}

TEST(TrackChoice, TheSpokenLanguageComesFirstThenEnglishAndPeopleBeforeMachines) {
  const struct {
    const char* tracks;
    const char* chosen;
    const char* video_title = "";
    const char* episode_title = "";
    std::optional<std::string> audio_language;
  } cases[] = {
      {"en ja* de*", "de*", "こんにちは", "", "DE_at"},
      {"en ja* ja-JP", "ja-JP"},
      {"en ja*", "ja*", "中文标题"},
      {"en-US* en", "en"},
      {"en zh ko ja", "ja", "日本の歌", "中文"},
      {"en zh ko ja", "ko", "韓國 노래"},
      {"en zh-Hans ko*  en*", "zh-Hans", "Title", "中 and 文"},
      {"zh en", "en", "The sign 道"},
      {"fr de* en*", "en*"},
      {"de* es* fr it", "fr"},
      {"de* es*", "de*"},
  };
  for (const auto& [tracks, chosen, video_title, episode_title, audio_language] : cases) {
    const media::PlayerInfo video{
        .title = video_title, .audio_language = audio_language, .caption_tracks = tracks_named(tracks)};
    EXPECT_EQ(transcripts::choose_caption_track(video, episode_title)->url, chosen) << tracks;
  }
}

class Captions : public TranscriptsTest {
 protected:
  Captions() {
    plant({.video_id = "abcdefghijk"});
    outside.serve("/en", R"(<transcript><text start="0" dur="2">Good</text><text start="2" dur="2">morning.</text>
        <text start="4" dur="2">[Music]</text><text start="10" dur="3">Tea?</text>
        <text start="13" dur="3">Bye.</text></transcript>)");
    outside.serve("/zh-Hans", R"(<timedtext><body><p t="100" d="1900">早上</p><p t="2000" d="2500">好。</p>
        <p t="6000" d="1000">（片头）</p><p t="12500" d="3000">再见。</p></body></timedtext>)");
  }

  void offer(std::string_view names) {
    Json answer = {{"videoDetails", Json::object()}};
    for (const auto& [name, language, automatic] : tracks_named(names)) {
      answer["captions"]["playerCaptionsTracklistRenderer"]["captionTracks"].push_back(
          {{"baseUrl", "https://www.youtube.com/" + language},
           {"languageCode", language},
           {"kind", automatic ? "asr" : ""}});
    }
    outside.serve("/youtubei/v1/player", json_text(answer));
  }

  Json track(const char* language, bool automatic) {
    return {{"episodeId", "e"}, {"language", language}, {"auto", automatic}};
  }
};

TEST_F(Captions, AChineseTrackIsAlignedToTheMergedSegments) {
  offer("zh-TW en* zh-Hans");
  const Json transcript = call("fetch_official_transcript", episode_e);

  EXPECT_EQ(segments_of(transcript), (Segments{{0, 4, "Good morning."}, {10, 13, "Tea?"}, {13, 16, "Bye."}}));
  EXPECT_EQ(transcript["source"], "youtube-auto");
  EXPECT_EQ(transcript["language"], "en");
  EXPECT_EQ(stored(), transcript);
  EXPECT_EQ(blob("zh"), R"(["早上好。",null,"再见。"])");
  EXPECT_EQ(blob("zh-engine"), "youtube");
  EXPECT_EQ(blob("track-picked"), std::nullopt);
}

TEST_F(Captions, ATrackIsDecodedAsItsBytesSay) {
  std::string utf16 = "\xFF\xFE";
  for (const char16_t unit : std::u16string_view(u"<transcript><text start=\"1\">Noël 👋</text></transcript>")) {
    utf16 += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  }
  offer("en");
  outside.serve("/en", utf16);
  EXPECT_EQ(segments_of(call("fetch_official_transcript", episode_e)), (Segments{{1, 3, "Noël 👋"}}));
}

TEST_F(Captions, AChineseTrackThatFailsCostsOnlyTheTranslation) {
  offer("en zh-TW");
  EXPECT_EQ(call("fetch_official_transcript", episode_e)["source"], "youtube");
  EXPECT_EQ(blob("zh"), std::nullopt);
}

TEST_F(Captions, TheUserCanPickAnotherTrack) {
  offer("en* zh-Hans");
  EXPECT_EQ(call("youtube_tracks", episode_e),
            parse_json(R"([{"language":"en","auto":true},{"language":"zh-Hans","auto":false}])"));
  call("fetch_official_transcript", episode_e);

  EXPECT_EQ(call("use_youtube_track", track("zh-Hans", false))["language"], "zh-Hans");
  EXPECT_EQ(blob("track-picked"), "1");
  EXPECT_EQ(blob("zh"), std::nullopt);
}

TEST_F(Captions, APickedTrackIsStoredWithTheNoteOfTheChoiceOrNotAtAll) {
  offer("en* zh-Hans");
  call("fetch_official_transcript", episode_e);
  sql("CREATE TRIGGER full BEFORE INSERT ON blobs WHEN new.kind='track-picked' BEGIN SELECT RAISE(ABORT, 'full'); END");
  EXPECT_EQ(rejection("use_youtube_track", track("zh-Hans", false)), "full");
  EXPECT_EQ(stored()["language"], "en");
}

TEST_F(Captions, AMissingOrEmptyTrackLeavesTheStoredTranscript) {
  save("whisper");
  offer("");
  EXPECT_EQ(call("fetch_official_transcript", episode_e), nullptr);

  offer("de fr");
  outside.serve("/de", "");
  EXPECT_EQ(call("fetch_official_transcript", episode_e), nullptr);
  EXPECT_EQ(rejection("use_youtube_track", track("de", false)), "这条字幕是空的");
  EXPECT_EQ(rejection("use_youtube_track", track("de", true)), "没有这个语言的字幕");
  EXPECT_EQ(rejection("use_youtube_track", track("fr", false)), "字幕下载失败");
  plant({});
  EXPECT_EQ(rejection("use_youtube_track", track("de", false)), "不是视频节目");

  EXPECT_EQ(stored()["source"], "whisper");
  EXPECT_EQ(blob("track-picked"), std::nullopt);
}

}  // namespace
}  // namespace vorlane::test
