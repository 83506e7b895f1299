#include "media/youtube_player.h"

#include "core/stored_texts.h"
#include "support/app_fixture.h"

namespace vorlane::test {
namespace {

constexpr const char* player_route = "www.youtube.com/youtubei/v1/player";

class YoutubePlayer : public AppTest {
 protected:
  media::PlayerInfo ask() { return media::YoutubePlayer(state()).youtube_player_request("abcdefghijk"); }

  Json client_of_request(size_t index) {
    return Json::parse(outside.requests(player_route).at(index).body)["context"]["client"];
  }
};

TEST_F(YoutubePlayer, ReadsDetailsCaptionTracksAndTheOriginalLanguage) {
  outside.serve(player_route, R"({
    "videoDetails": {"title": "Talk", "author": "Ada", "lengthSeconds": "61", "shortDescription": "About"},
    "streamingData": {"adaptiveFormats": [{}, {"audioTrack": {"id": "de.3", "displayName": "German"}},
                                          {"audioTrack": {"id": "en-US.4", "displayName": "English (US) original"}}]},
    "captions": {"playerCaptionsTracklistRenderer": {"captionTracks": [
      {"baseUrl": "https://t/1", "languageCode": "en", "kind": "asr"}, {"languageCode": "fr"}, {"baseUrl": "https://t/2"}]}}
  })");
  const media::PlayerInfo info = ask();
  EXPECT_EQ(std::tie(info.title, info.author, info.length, info.description), std::tuple("Talk", "Ada", 61, "About"));
  EXPECT_EQ(info.audio_language, "en-US");
  EXPECT_THAT(info.caption_tracks, ElementsAre(testing::FieldsAre("https://t/1", "en", true),
                                               testing::FieldsAre("https://t/2", "und", false)));
  const net::ServerRequest request = outside.requests(player_route).at(0);
  EXPECT_EQ(Json::parse(request.body)["videoId"], "abcdefghijk");
  EXPECT_THAT(net::find_header(request.headers, "User-Agent").value(), StartsWith("com.google.android.youtube/"));
}

TEST_F(YoutubePlayer, GoesOnToTheNextProfileAndKeepsWhatARefusedOneWasTold) {
  outside.on(player_route, [&](auto&) -> net::ServerResponse {
    if (outside.requests().size() != 2) return {403};
    return {200, {}, R"({"playabilityStatus": {"status": "LOGIN_REQUIRED"}, "videoDetails": {"title": "Talk"}})"};
  });
  EXPECT_EQ(ask().title, "Talk");
  EXPECT_EQ(client_of_request(2)["clientName"], "ANDROID_VR");
}

TEST_F(YoutubePlayer, WordsItsFailures) {
  outside.serve(player_route, "", 429);
  EXPECT_EQ(error_of([&] { ask(); }), "YouTube 429");
  outside.serve(player_route, "<html>");
  EXPECT_EQ(error_of([&] { ask(); }), "YouTube 没有返回视频信息");
  quit();
  setup.network.outside = net::Url::parse(dead_address);
  EXPECT_THAT(error_of([&] { ask(); }), StartsWith("连不上 YouTube（国内需要设置代理）："));
}

TEST_F(YoutubePlayer, TakesTheUsableProfilesOfTheStoredConfiguration) {
  put_setting(*state().db.lock(), remote_config_row,
              R"({"youtubeClients": [{"name": "WEB"}, {"name": "ANDROID", "version": "99.1", "sdk": 35}]})");
  media::YoutubePlayer player(state());
  player.apply_youtube_clients(Json::parse(R"({"youtubeClients": [7]})"));
  EXPECT_EQ(error_of([&] { player.youtube_player_request("abcdefghijk"); }), "YouTube 404");
  EXPECT_EQ(outside.requests().size(), 1);
  EXPECT_EQ(client_of_request(0)["clientVersion"], "99.1");
  EXPECT_EQ(client_of_request(0)["androidSdkVersion"], 35);
}

TEST_F(YoutubePlayer, DoesWithoutAStoredConfigurationThatIsDamaged) {
  state().db.lock()->run_batch("INSERT INTO settings VALUES('remote-config', X'7BFF')");
  quit();
  EXPECT_EQ(error_of([&] { ask(); }), "YouTube 404");
}

}  // namespace
}  // namespace vorlane::test
