#include <atomic>

#include "library_fixture.h"

namespace vorlane::test {
namespace {

class Refreshing : public LibraryTest {
 protected:
  Json subscribe_to(const std::string& name, const std::string& channel = item("a")) {
    outside.serve("/" + name, rss(channel));
    return subscribe("pod.example/" + name);
  }

  /// The feed is answered only after `released` is set.
  void hold(const std::string& name) {
    outside.on("/" + name, [&](auto&) {
      ++waiting;
      return net::ServerResponse{eventually([&] { return released.load(); }) ? 200 : 404, {}, rss(item("a"))};
    });
  }

  std::atomic<int> waiting = 0;
  std::atomic<bool> released = false;
};

TEST_F(Refreshing, KeepsWhatAFeedHasLostAndWhatTheUserDid) {
  const Json show = subscribe_to(
      "feed", "<itunes:image href='c.png'/><itunes:author>Ada</itunes:author>" + item("dropped") +
                  item("a",
                       "<pubDate>2 Jan 2006 15:04 "
                       "GMT</pubDate><itunes:duration>60</itunes:duration><description>About</description>"));
  const Json id = episodes_of(show)[0]["id"];
  call("set_progress", {{"id", id}, {"seconds", 9}});

  outside.serve("/feed",
                rss("<title>New</title><item><guid>a</guid><title>A</title><link>youtu.be/vvvvvvvvvvv</link></item>"));
  call("refresh_show", {{"id", show["id"]}});
  EXPECT_THAT(call("list_shows"),
              ElementsAre(HasMembers(R"({"title": "New", "author": null, "cover": "c.png", "unplayed": 1})")));
  EXPECT_THAT(episode(id),
              HasMembers(R"({"title": "A", "published": null, "duration": 60, "notes": "About", "progress": 9,
    "audioUrl": "https://cdn.example/a.mp3", "videoId": null})"));
  EXPECT_EQ(rejection("refresh_show", {{"id", "unknown"}}), "节目不存在");
}

TEST_F(Refreshing, CountsNewEpisodesAndPassesOverShowsThatFail) {
  subscribe_to("grown");
  const Json malformed = subscribe_to("malformed");
  const Json unwritable = subscribe_to("unwritable");
  outside.serve("/grown", rss(item("a") + item("b") + item("c")));
  outside.serve("/malformed", "<rss><channel>" + item("b"));
  outside.serve("/unwritable", rss(item("b") + item("bad")));
  run_sql(
      "CREATE TRIGGER full BEFORE INSERT ON episodes WHEN NEW.guid='bad' BEGIN SELECT RAISE(FAIL, 'disk full'); END");

  EXPECT_EQ(call("refresh_all"), R"({"shows": 1, "newEpisodes": 2, "skipped": false})"_json);
  EXPECT_EQ(rejection("refresh_show", {{"id", unwritable["id"]}}), "disk full");
  for (const Json& show : {malformed, unwritable}) EXPECT_EQ(column(episodes_of(show), "guid"), Json({"a"}));
}

TEST_F(Refreshing, StoresAShowWithAllItsEpisodesOrNotAtAll) {
  const Json show = subscribe_to("feed", "<title>Old</title>" + item("a"));
  run_sql("CREATE TRIGGER fault BEFORE INSERT ON episodes WHEN NEW.guid='bad' BEGIN SELECT RAISE(FAIL, 'fault'); END");
  outside.serve("/feed", rss("<title>New</title>" + item("b") + item("bad")));
  outside.serve("/other", rss("<title>Other</title>" + item("c") + item("bad")));

  EXPECT_EQ(rejection("refresh_show", {{"id", show["id"]}}), "fault");
  EXPECT_EQ(refusal("pod.example/other"), "fault");
  EXPECT_THAT(call("list_shows"), ElementsAre(HasMembers(R"({"title": "Old"})")));
  EXPECT_EQ(column(call("list_episodes"), "guid"), Json({"a"}));
}

TEST_F(Refreshing, ReadsSixAtATimeAndSkipsASecondRun) {
  for (const std::string name : {"1", "2", "3", "4", "5", "6", "7"}) {
    subscribe_to(name);
    hold(name);
  }
  auto first = start_call("refresh_all");
  EXPECT_TRUE(eventually([&] { return waiting >= 6; }));
  EXPECT_EQ(call("refresh_all"), R"({"shows": 0, "newEpisodes": 0, "skipped": true})"_json);
  EXPECT_EQ(waiting, 6);
  released = true;
  EXPECT_EQ(first.get()["shows"], 7);
  EXPECT_EQ(call("refresh_all")["shows"], 7);
}

TEST_F(Refreshing, CanRunAgainAfterItFailed) {
  run_sql("ALTER TABLE shows RENAME TO hidden");
  EXPECT_THAT(rejection("refresh_all"), HasSubstr("no such table"));
  run_sql("ALTER TABLE hidden RENAME TO shows");
  EXPECT_EQ(call("refresh_all")["skipped"], false);
}

TEST_F(Refreshing, HangsUpOnAReadThatTakesTooLong) {
  setup.refresh_limit = 1s;
  subscribe_to("endless");
  // Only the open connection holds a copy.
  const auto connection = std::make_shared<int>();
  outside.on("/endless", [watched = std::weak_ptr(connection)](auto&) {
    const auto trickle = [held = watched.lock()] {
      return CancelFlag().sleep_for(5ms), std::optional<std::string>(" ");
    };
    return net::ServerResponse{200, {}, net::StreamedBody{.next_chunk = trickle}};
  });
  EXPECT_EQ(call("refresh_all"), R"({"shows": 0, "newEpisodes": 0, "skipped": false})"_json);
  EXPECT_TRUE(eventually([&] { return connection.use_count() == 1; }));
}

TEST_F(Refreshing, DoesNotBringBackAShowThatWasRemovedMeanwhile) {
  const Json show = subscribe_to("feed");
  hold("feed");
  auto refresh = start_call("refresh_all");
  EXPECT_TRUE(eventually([&] { return waiting == 1; }));
  call("remove_show", {{"id", show["id"]}});
  released = true;
  EXPECT_EQ(refresh.get()["shows"], 0);
  EXPECT_THAT(call("list_shows"), IsEmpty());
}

}  // namespace
}  // namespace vorlane::test
