#pragma once

#include "core/episode.h"
#include "core/stored_texts.h"
#include "support/app_fixture.h"
#include "transcripts/store.h"

namespace vorlane {

inline void PrintTo(const Segment& segment, std::ostream* out) {
  *out << json_text(segment);
}

}  // namespace vorlane

namespace vorlane::test {

using Segments = std::vector<Segment>;

/// Its helpers are about the episode "e", of the show "Show".
class TranscriptsTest : public AppTest {
 protected:
  Episode plant(Episode episode) {
    if (episode.id.empty()) episode.id = "e";
    sql("INSERT OR IGNORE INTO shows(id,kind,title,feed_url) VALUES('s','rss','Show','')");
    const auto db = state().db.lock();
    db->prepare(
          "INSERT OR REPLACE INTO episodes(id,show_id,guid,title,duration,audio_url,video_id,link,transcript_url,"
          "transcript_type) VALUES(?1,'s',?2,?3,?4,?5,?6,?7,?8,?9)")
        .run(episode.id, episode.guid, episode.title, episode.duration, episode.audio_url, episode.video_id,
             episode.link, episode.transcript_url, episode.transcript_type);
    return require_episode(*db, episode.id);
  }

  /// Saves the lines "line 0", "line 1", …, a second each.
  Transcript save(std::string source, size_t lines = 1, const std::vector<transcripts::DerivedBlob>& blobs = {}) {
    Transcript transcript{"e", std::move(source), "en"};
    for (size_t i = 0; i < lines; ++i) transcript.segments.push_back({i + 0.0, i + 1.0, fmt::format("line {}", i)});
    transcripts::save_transcript(*state().db.lock(), transcript, blobs);
    return transcript;
  }

  void sql(const char* statements) { state().db.lock()->run_batch(statements); }
  std::optional<std::string> blob(std::string_view kind) { return fetch_blob(*state().db.lock(), "e", kind); }
  Json stored() { return call("load_transcript", episode_e); }

  const Json episode_e = {{"episodeId", "e"}};
};

inline Segments segments_of(const Json& transcript) {
  return parse_segments(json_text(transcript.at("segments")));
}

}  // namespace vorlane::test
