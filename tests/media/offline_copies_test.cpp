#include "media/offline_copies.h"

#include "media_fixture.h"

namespace vorlane::test {
namespace {

class OfflineCopies : public MediaTest {
 protected:
  Path downloads() const { return data_dir() / "downloads"; }
  const Json episode = {{"episodeId", "e1"}};
};

TEST_F(OfflineCopies, AnEpisodeIsSavedListedRevealedAndDeleted) {
  outside.serve("cdn.example/talk.mp3", "ID3 sound");
  add_episode("e1", "https://cdn.example/talk.mp3?token=1");
  const Path copy = downloads() / "e1.mp3";

  const Json saved = call("download_episode", episode);
  EXPECT_EQ(saved["episodeId"], "e1");
  EXPECT_EQ(saved["path"], copy);
  EXPECT_EQ(saved["bytes"], 9);
  EXPECT_NEAR(saved["savedAt"].get<double>(), unix_milliseconds(), 120'000);
  EXPECT_EQ(platform::read_file(copy), "ID3 sound");
  EXPECT_EQ(desktop.events("offline").back(), (Json{{"episodeId", "e1"}, {"progress", 1}}));

  home.write(downloads() / "notes.txt", "");
  home.write(downloads() / "e2.mp3.part", "");
  EXPECT_EQ(call("list_downloads"), Json::array({saved}));
  call("reveal_download", episode);
  EXPECT_THAT(desktop.actions(), ElementsAre("reveal " + copy.string()));

  call("delete_download", episode);
  EXPECT_THAT(call("list_downloads"), IsEmpty());
  EXPECT_EQ(rejection("reveal_download", episode), "没有找到下载的文件");
  call("clear_downloads");
  EXPECT_THAT(names_in(downloads()), IsEmpty());
}

TEST_F(OfflineCopies, TheExtensionComesFromAFixedSetAndANewCopyReplacesTheOld) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"/a.M4A", "audio/mpeg", "e1.m4a"},
      {"/listen", "Audio/Ogg; codecs=opus", "e1.ogg"},
      {"/run.desktop", "application/x-desktop", "e1.mp3"},
  };
  for (const auto& [path, type, name] : cases) {
    outside.serve(path, "sound", 200, {{"Content-Type", type}});
    add_episode("e1", "https://cdn.example" + path);
    call("download_episode", episode);
    EXPECT_THAT(names_in(downloads()), ElementsAre(name));
  }
}

TEST_F(OfflineCopies, AFailureLeavesNothingBehindAndKeepsTheEarlierCopy) {
  setup.network.read_limit = 2s;
  const Path earlier = home.write(downloads() / "e1.mp3", "earlier");
  outside.on("/short", [&](const auto&) {
    auto body = outside.stream({"half"});
    body.length = 8;
    return net::ServerResponse{.body = body};
  });
  outside.on("/stalls",
             [&](const auto&) { return net::ServerResponse{.body = outside.stream({"half"}, StandIn::Then::hang)}; });
  outside.serve("/empty", "");
  outside.serve("/portal", "\n<!doctype html>");

  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"https://cdn.example/short", "下载不完整"},
      {"https://cdn.example/empty", "下载不完整"},
      {"https://cdn.example/gone", "下载失败（404）"},
      {"https://cdn.example/portal", "下载失败（收到的是网页，不是音频）"},
      {"https://cdn.example/stalls", "下载失败（连接 cdn.example 超时，请检查网络或代理）"},
      {"file:///etc/passwd", "下载失败（"},
      {std::nullopt, "这集没有音频地址"},
  };
  for (const auto& [address, error] : cases) {
    add_episode("e1", address);
    EXPECT_THAT(rejection("download_episode", episode), StartsWith(error));
  }
  EXPECT_EQ(rejection("download_episode", {{"episodeId", "unknown"}}), "节目不存在");
  EXPECT_THAT(names_in(downloads()), ElementsAre("e1.mp3"));
  EXPECT_EQ(platform::read_file(earlier), "earlier");
  EXPECT_THAT(work_folders(), IsEmpty());
}

TEST_F(OfflineCopies, ARunningDownloadIsNotListedSurvivesCleaningAndCanBeCancelled) {
  outside.on("/slow", [&](const auto&) {
    auto body = outside.stream({"1/4."}, StandIn::Then::hang);
    body.length = 16;
    return net::ServerResponse{.body = body};
  });
  add_episode("e1", "https://cdn.example/slow");
  home.write(data_dir() / "work/interrupted/audio16k.wav", "left over");

  auto download = start_call("download_episode", episode);
  ASSERT_TRUE(eventually([&] { return !desktop.events("offline").empty(); }));
  EXPECT_EQ(desktop.events("offline").front()["progress"], 0.25);
  EXPECT_THAT(call("list_downloads"), IsEmpty());
  call("clear_temp");
  EXPECT_EQ(call("storage_info")["temp"], 4);

  call("cancel_job", {{"id", "dl:e1"}});
  EXPECT_EQ(error_of([&] { download.get(); }), "已取消");
  EXPECT_THAT(names_in(downloads()), IsEmpty());
  EXPECT_THAT(work_folders(), IsEmpty());
}

TEST_F(OfflineCopies, ProgressComesAtMostTenTimesASecond) {
  plant_tool("seq -f 'P %g 5000' 5000; echo sound > audio.m4a");
  add_episode("e1", {}, video_id);
  const auto start = Clock::now();
  call("download_episode", episode);
  EXPECT_LE(desktop.events("offline").size(), 2 + (Clock::now() - start) / 100ms);
  EXPECT_EQ(desktop.events("offline").front()["progress"], 1 / 5000.0);
}

TEST_F(OfflineCopies, AnEpisodeIdNeverNamesAPathOutsideTheFolder) {
  const Path bystander = home.write(data_dir() / "song.mp3", "mine");
  platform::create_folders(downloads());
  outside.serve("/a.mp3", "theirs");
  for (const std::string& id : {std::string("../song"), (data_dir() / "song").string()}) {
    add_episode(id, "https://cdn.example/a.mp3");
    EXPECT_EQ(rejection("download_episode", {{"episodeId", id}}), "节目不存在");
    EXPECT_EQ(rejection("reveal_download", {{"episodeId", id}}), "没有找到下载的文件");
    call("delete_download", {{"episodeId", id}});
  }
  EXPECT_EQ(platform::read_file(bystander), "mine");
}

TEST_F(OfflineCopies, AVideoWhoseToolFailsOrSavesNoAudioLeavesNoCopy) {
  add_episode("e1", {}, video_id);
  plant_tool("echo half > audio.m4a; printf 'ERROR: Video unavailable\\nnoise\\n' >&2; exit 1");
  EXPECT_EQ(rejection("download_episode", episode), "下载 YouTube 音频失败：Video unavailable");
  plant_tool("echo 'ERROR: unable to write data: [Errno 28] No space left on device' >&2; exit 1");
  EXPECT_EQ(rejection("download_episode", episode), "下载 YouTube 音频失败：磁盘已满，请腾出一些空间后再试");
  plant_tool("echo text > audio.sh; : > audio.m4a");
  EXPECT_EQ(rejection("download_episode", episode), "没有找到下载的音频");

  plant_tool("echo half > audio.m4a.part; echo P 5 NA; exec sleep 600");
  auto download = start_call("download_episode", episode);
  ASSERT_TRUE(eventually([&] { return !desktop.events("offline").empty(); }));
  EXPECT_EQ(desktop.events("offline").front()["progress"], nullptr);
  call("cancel_job", {{"id", "dl:e1"}});
  EXPECT_EQ(error_of([&] { download.get(); }), "已取消");
  EXPECT_THAT(names_in(downloads()), IsEmpty());
  EXPECT_THAT(work_folders(), IsEmpty());
}

TEST_F(OfflineCopies, TheRealToolSavesAVideosAudio) {
  const std::string sound(300'000, 's');
  outside.serve("/talk.m4a", sound, 200,
                {{"Content-Type", "audio/m4a"}, {"Last-Modified", "Mon, 01 Jan 2001 00:00:00 GMT"}});
  plant_real_tool(outside.address("/talk.m4a"));
  add_episode("e1", {}, video_id);

  const Json saved = call("download_episode", episode);
  EXPECT_EQ(platform::read_file(downloads() / "e1.m4a"), sound);
  EXPECT_NEAR(saved["savedAt"].get<double>(), unix_milliseconds(), 120'000);
  const auto first_progress = desktop.events("offline").front()["progress"].get<double>();
  EXPECT_TRUE(first_progress > 0 && first_progress < 1) << first_progress;

  plant_real_tool(outside.address("/gone.m4a"));
  EXPECT_THAT(rejection("download_episode", episode), AllOf(StartsWith("下载 YouTube 音频失败："), HasSubstr("404")));
}

TEST_F(OfflineCopies, OtherJobsGetTheCopyWhenThereIsOneAndElseADownloadOfTheirOwn) {
  outside.serve("/a.wav", "sound");
  const Episode stored{.id = "e1", .audio_url = "https://cdn.example/a.wav"};
  media::DownloadTool tool(state(), {});
  const media::WorkFolder folder(state());
  EXPECT_EQ(media::obtain_episode_audio(state(), tool, stored, folder, {}), folder.path() / "audio.wav");
  EXPECT_THAT(call("list_downloads"), IsEmpty());
  const Path copy = home.write(downloads() / "e1.opus", "sound");
  EXPECT_EQ(media::obtain_episode_audio(state(), tool, stored, folder, {}), copy);
}

}  // namespace
}  // namespace vorlane::test
