#pragma once

#include <fmt/core.h>

#include "core/stored_texts.h"
#include "library/store.h"
#include "support/app_fixture.h"

namespace vorlane::test {

inline std::string rss(const std::string& channel) {
  return R"(<rss xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:atom="http://www.w3.org/2005/Atom")"
         R"( xmlns:content="http://purl.org/rss/1.0/modules/content/")"
         R"( xmlns:podcast="https://github.com/Podcastindex-org/podcast-namespace/blob/main/docs/1.0.md">)"
         "<channel>" +
         channel + "</channel></rss>";
}

/// A playable item, whose name is its guid and its title.
inline std::string item(const std::string& name, const std::string& more = "") {
  return fmt::format("<item><guid>{0}</guid><title>{0}</title><enclosure url='https://cdn.example/{0}.mp3'/>{1}</item>",
                     name, more);
}

inline std::string youtube_feed(const std::string& entries) {
  return R"(<feed xmlns="http://www.w3.org/2005/Atom" xmlns:yt="http://www.youtube.com/xml/schemas/2015")"
         R"( xmlns:media="http://search.yahoo.com/mrss/"><title>Videos</title><author><name>Ada</name></author>)" +
         entries + "</feed>";
}

inline std::string xiaoyuzhou_page(const std::string& properties) {
  return R"(<script id="__NEXT_DATA__" type="application/json">{"props": {"pageProps": )" + properties + "}}</script>";
}

/// One member of every record.
inline Json column(const Json& records, const std::string& name) {
  Json values = Json::array();
  for (const Json& record : records) values.push_back(record.at(name));
  return values;
}

/// Matches a record that has at least the members of this JSON text.
MATCHER_P(HasMembers, members, "") {
  const Json wanted = Json::parse(members);
  for (const auto& [name, value] : wanted.items()) {
    if (!arg.contains(name) || arg[name] != value) return *result_listener << "differs in " << name, false;
  }
  return true;
}

class LibraryTest : public AppTest {
 protected:
  Json subscribe(const std::string& input) { return call("add_subscription", {{"input", input}})["show"]; }
  std::string refusal(const std::string& input) { return rejection("add_subscription", {{"input", input}}); }
  Json episodes_of(const Json& show) { return call("list_episodes", {{"showId", show["id"]}}); }
  Json episode(const Json& id) { return call("get_episode", {{"id", id}}); }

  /// Stores a show, titled by its id, with these episodes.
  void plant(const std::string& show_id, std::vector<Episode> episodes) {
    for (Episode& each : episodes) each.show_id = show_id;
    library::upsert_show(*state().db.lock(), {.id = show_id, .kind = "podcast", .title = show_id}, episodes);
  }
  void plant_transcript(const std::string& episode_id, const std::string& segments = "[]") {
    state().db.lock()->prepare("INSERT INTO transcripts VALUES(?1,'asr','en',?2,0)").run(episode_id, segments);
  }
  void run_sql(const char* sql) { state().db.lock()->run_batch(sql); }
  std::optional<std::string> blob(const std::string& owner, const std::string& kind) {
    return fetch_blob(*state().db.lock(), owner, kind);
  }
  void plant_blob(const std::string& owner, const std::string& kind, const std::string& data) {
    put_blob(*state().db.lock(), owner, kind, data);
  }
};

}  // namespace vorlane::test
