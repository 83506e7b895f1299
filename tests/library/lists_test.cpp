#include "library_fixture.h"

namespace vorlane::test {
namespace {

class Library : public LibraryTest {
 protected:
  Library() {
    plant("B", {{.id = "undated"},
                {.id = "old", .published = 1},
                {.id = "new", .title = "New", .published = 3, .video_id = "v", .notes = "About"}});
    plant("a", {{.id = "middle", .published = 2}});
    plant("single", {{.id = "alone", .published = 4}});
  }

  Json listed(const std::string& command, Json arguments = Json::object()) {
    return column(call(command, arguments), "id");
  }
  void log(double seconds, bool translated) {
    call("log_listen", {{"episodeId", "new"}, {"showId", "B"}, {"seconds", seconds}, {"translated", translated}});
  }
  std::string exported() { return platform::read_file(call("export_opml").get<std::string>()).value(); }
};

TEST_F(Library, ListsSubscriptionsByTitleAndEpisodesNewestFirst) {
  EXPECT_EQ(listed("list_shows"), Json({"a", "B"}));
  EXPECT_EQ(listed("list_episodes"), Json({"new", "middle", "old", "undated"}));
  EXPECT_EQ(listed("list_episodes", {{"showId", "B"}, {"limit", 2}}), Json({"new", "old"}));
  EXPECT_EQ(listed("list_episodes", {{"showId", "single"}, {"limit", -1}}), Json({"alone"}));
  EXPECT_THAT(listed("list_episodes", {{"showId", ""}}), IsEmpty());
  EXPECT_EQ(call("list_episodes")[0]["notes"], nullptr);
  EXPECT_THAT(episode("new"), HasMembers(R"({"notes": "About", "showTitle": "B"})"));
  EXPECT_EQ(episode("unknown"), nullptr);
}

TEST_F(Library, AnEpisodeIsRecentOnceItWasPlayedTranscribedOrOpenedAlone) {
  for (const char* id : {"old", "alone"}) call("set_progress", {{"id", id}, {"seconds", 0}});
  plant_transcript("middle");
  plant("single", {{.id = "latest"}});
  EXPECT_EQ(listed("recent_episodes"), Json({"latest", "alone", "middle", "old"}));
  EXPECT_EQ(column(call("list_shows"), "unplayed"), Json({1, 2}));
}

TEST_F(Library, RemovesAShowWhollyOrNotAtAllAndKeepsTranscribedEpisodes) {
  plant_transcript("old");
  run_sql("CREATE TRIGGER stuck BEFORE DELETE ON shows BEGIN SELECT RAISE(FAIL, 'stuck'); END");
  EXPECT_EQ(rejection("remove_show", {{"id", "B"}}), "stuck");
  EXPECT_EQ(listed("list_episodes", {{"showId", "B"}}).size(), 3);
  run_sql("DROP TRIGGER stuck");
  call("remove_show", {{"id", "B"}});
  EXPECT_EQ(listed("list_episodes", {{"showId", "B"}}), Json({"old"}));
  EXPECT_EQ(listed("list_episodes"), Json({"middle"}));
}

TEST_F(Library, APlaceThatThePageOnlyNotedIsStoredOnLeaving) {
  const auto note = [&](const char* id, double seconds) { call("note_progress", {{"id", id}, {"seconds", seconds}}); };
  const auto save = [&](const char* id, double seconds) { call("set_progress", {{"id", id}, {"seconds", seconds}}); };
  const auto leave = [&] {
    application().prepare_to_leave();
    quit();
  };
  note("old", 40);
  save("old", 41);  // the page's own save, which comes later than its notes
  leave();
  EXPECT_EQ(episode("old")["progress"], 41);

  note("new", 12);
  note("new", 13);
  save("old", 50);  // another episode's place, which leaves the playing one's note standing
  leave();
  EXPECT_EQ(episode("new")["progress"], 13);
  EXPECT_EQ(episode("middle")["progress"], 0);
}

TEST_F(Library, SumsListeningTimeAndOutlivesTheShow) {
  log(30, true);
  log(500, false);
  log(-5, false);
  // The hour may have turned between the calls.
  const Json rows = call("listening_stats", {{"since", "2020-01-01"}});
  EXPECT_EQ(rows[0]["seconds"].get<double>() + (rows.size() > 1 ? rows[1]["seconds"].get<double>() : 0), 150);
  EXPECT_THAT(rows, testing::Contains(HasMembers(R"({"translated": true, "showTitle": "B", "kind": "podcast",
    "episodeTitle": "New", "video": true, "published": 3, "duration": 0, "cover": ""})")));
  EXPECT_THAT(call("listening_stats", {{"since", "9999-01-01"}}), IsEmpty());
  call("remove_show", {{"id", "B"}});
  EXPECT_THAT(call("listening_stats", {{"since", ""}})[0],
              HasMembers(R"({"showId": "B", "showTitle": "", "video": false})"));
}

TEST_F(Library, ExportsWellFormedOpml) {
  run_sql("UPDATE shows SET title='Q&A <' || char(1, 65535) || '''s>', feed_url='https://p/?a=\"1\"&b' WHERE id='a'");
  EXPECT_EQ(exported(), R"(<?xml version="1.0" encoding="UTF-8"?>
<opml version="2.0">
  <head><title>Vorlane</title></head>
  <body>
    <outline type="rss" text="Q&amp;A &lt;'s&gt;" title="Q&amp;A &lt;'s&gt;" xmlUrl="https://p/?a=&quot;1&quot;&amp;b"/>
  </body>
</opml>
)");
}

TEST_F(Library, AFailedExportLeavesTheEarlierFile) {
  platform::create_folders(home.path() / "Downloads");
  const auto path = call("export_opml").get<std::string>();
  EXPECT_THAT(path, testing::ContainsRegex("/Downloads/Vorlane-[0-9]{8}.opml$"));
  const auto earlier = platform::read_file(path);
  run_sql("UPDATE shows SET feed_url='https://pod.example'");
  platform::create_folders(path + ".tmp");
  EXPECT_THAT(rejection("export_opml"), HasSubstr("directory"));
  EXPECT_EQ(platform::read_file(path), earlier);
}

}  // namespace
}  // namespace vorlane::test
