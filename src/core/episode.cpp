#include "core/episode.h"

#include "base/json.h"
#include "base/text.h"

namespace vorlane {

void to_json(OrderedJson& json, const Episode& episode) {
  json = {
      {"id", episode.id},
      {"showId", episode.show_id},
      {"guid", episode.guid},
      {"title", episode.title},
      {"published", episode.published},
      {"duration", episode.duration},
      {"audioUrl", episode.audio_url},
      {"videoId", episode.video_id},
      {"link", episode.link},
      {"cover", episode.cover},
      {"notes", episode.notes},
      {"transcriptUrl", episode.transcript_url},
      {"transcriptType", episode.transcript_type},
      {"progress", episode.progress},
      {"hasTranscript", episode.has_transcript},
      {"showTitle", episode.show_title},
      {"deep", episode.deep},
  };
}

std::string episode_list_columns() {
  return replace_all(episode_columns, "e.notes", "NULL");
}

Episode episode_from_row(const Row& row) {
  using OptionalText = std::optional<std::string>;
  return {
      .id = row.get<std::string>(0),
      .show_id = row.get<std::string>(1),
      .guid = row.get<std::string>(2),
      .title = row.get<std::string>(3),
      .published = row.get<std::optional<int64_t>>(4),
      .duration = row.get<std::optional<double>>(5),
      .audio_url = row.get<OptionalText>(6),
      .video_id = row.get<OptionalText>(7),
      .link = row.get<OptionalText>(8),
      .cover = row.get<OptionalText>(9),
      .notes = row.get<OptionalText>(10),
      .transcript_url = row.get<OptionalText>(11),
      .transcript_type = row.get<OptionalText>(12),
      .progress = row.get<double>(13),
      .has_transcript = row.get<bool>(14),
      .show_title = row.get<OptionalText>(15),
      .deep = row.get<bool>(16),
  };
}

std::optional<Episode> read_episode_row(Database& db, std::string_view id) {
  const auto sql =
      fmt::format("SELECT {} FROM episodes e LEFT JOIN shows s ON s.id=e.show_id WHERE e.id=?1", episode_columns);
  return db.prepare(sql).first(episode_from_row, id);
}

Episode require_episode(Database& db, std::string_view id) {
  auto episode = read_episode_row(db, id);
  if (!episode) throw episode_not_found_error();
  return std::move(*episode);
}

Error episode_not_found_error() {
  return Error("节目不存在");
}

}  // namespace vorlane
