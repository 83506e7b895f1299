#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/error.h"
#include "base/json_fwd.h"
#include "core/database.h"

namespace vorlane {

/// The `transcript_type` of the maker's episodes, which tells where transcript and article are found.
namespace transcript_type {
inline constexpr const char* deep_read_site = "brenik";
inline constexpr const char* mirror = "brenik-rss";
inline constexpr const char* lexivault = "lexivault";
}  // namespace transcript_type

struct Episode {
  std::string id;
  std::string show_id;
  std::string guid;
  std::string title;
  std::optional<int64_t> published;
  std::optional<double> duration;
  std::optional<std::string> audio_url;
  std::optional<std::string> video_id;
  std::optional<std::string> link;
  std::optional<std::string> cover;
  std::optional<std::string> notes;
  std::optional<std::string> transcript_url;
  std::optional<std::string> transcript_type;
  /// Seconds; 0 means never played.
  double progress = 0;
  bool has_transcript = false;
  std::optional<std::string> show_title;
  /// Whether the maker has a deep-read article about it.
  bool deep = false;
};

void to_json(OrderedJson& json, const Episode& episode);

/// What `episode_from_row` reads, from `episodes e` joined with `shows s`.
inline constexpr std::string_view episode_columns =
    "e.id,e.show_id,e.guid,e.title,e.published,e.duration,e.audio_url,e.video_id,e.link,e.cover,e.notes,"
    "e.transcript_url,e.transcript_type,e.progress,"
    "EXISTS(SELECT 1 FROM transcripts t WHERE t.episode_id=e.id), s.title, e.deep";
/// The same without the notes, which are too long for lists.
std::string episode_list_columns();

Episode episode_from_row(const Row& row);

std::optional<Episode> read_episode_row(Database& db, std::string_view id);
/// Throws `episode_not_found_error`.
Episode require_episode(Database& db, std::string_view id);
Error episode_not_found_error();

}  // namespace vorlane
